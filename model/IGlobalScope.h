#pragma once

#include <QObject>

namespace OrvennaCore {

// The recall scope of the whole console, over the scopes of the channel kinds.
class IGlobalScope : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace OrvennaCore
