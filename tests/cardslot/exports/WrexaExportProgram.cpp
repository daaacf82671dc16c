// Linked as the program links the card-slot library: the whole library, symbols exported.

#include "cardslot/WrexaInterface.h"

int main()
{
    return Tervane::Wrexa::WrexaInterface::version() == 10 ? 0 : 1;
}
