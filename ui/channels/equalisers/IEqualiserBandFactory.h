/*
 * Abstracts the step from a core band to its UI band, so that callers depend on neither concrete
 * class.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IEqualiserBand;
}

namespace UserInterface {

class EqualiserBand;

class IEqualiserBandFactory
{
public:
    virtual ~IEqualiserBandFactory() = default;

    virtual EqualiserBand *create(OrvennaCore::IEqualiserBand *band, QObject *parent) = 0;
};

} // namespace UserInterface
