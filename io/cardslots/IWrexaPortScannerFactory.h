#pragma once

#include <QVector>

#include <memory>

namespace Orvenna::Core {

class IWrexaPortScanner;

// Hands out the scanners of the two card slots, in slot-index order.
class IWrexaPortScannerFactory
{
public:
    virtual ~IWrexaPortScannerFactory() = default;

    virtual QVector<std::shared_ptr<IWrexaPortScanner>> createPortScanners() = 0;
};

} // namespace Orvenna::Core
