// Feeds the frame parser a fuzzer-chosen stream split at a fuzzer-chosen point: the messages and the
// discarded bytes must not depend on the split.
#include "serial/SerialMessageParser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Orvenna::Worksurface;

namespace {

class Recorder : public SerialMessageParser
{
public:
    std::vector<QByteArray> messages;
    QByteArray discarded;

protected:
    void messageReceived(const SerialMessage &message) override { messages.push_back(message.serialize()); }
    void invalidDataReceived(const QByteArray &bytes) override { discarded.append(bytes); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = stream.isEmpty() ? 0 : data[0] % (stream.size() + 1);

    Recorder whole;
    whole.parse(stream);
    Recorder halves;
    halves.parse(stream.left(split));
    halves.parse(stream.mid(split));
    // What stays buffered at the end is the same in both; it is not reported by either.
    if (whole.messages != halves.messages || whole.discarded != halves.discarded)
        std::abort();
    return 0;
}
