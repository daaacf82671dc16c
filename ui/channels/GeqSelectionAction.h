#pragma once

#include <QObject>

namespace UserInterface {

// What a selection of graphic equalisers is for, for QML.
class GeqSelectionAction
{
    Q_GADGET

public:
    enum Action
    {
        NoAction = 0,
        CopyAction = 1,
        GangAction = 2,
    };
    Q_ENUM(Action)
};

} // namespace UserInterface
