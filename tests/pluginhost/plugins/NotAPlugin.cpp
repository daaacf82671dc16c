// A library without a plug-in root object.
extern "C" int notAPlugin()
{
    return 0;
}
