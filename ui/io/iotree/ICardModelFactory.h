#pragma once

#include <memory>

class QObject;

namespace OrvennaCore {
class IIODevice;
}

namespace UserInterface {

class CardModel;

class ICardModelFactory
{
public:
    virtual ~ICardModelFactory() = default;

    // An expired device gives an empty model.
    virtual CardModel *create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent) = 0;
};

} // namespace UserInterface
