/*
 * Abstracts the step from one core equaliser to the UI object for its set of bands.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IEqualiser;
}

namespace UserInterface {

class EqualiserBands;

class IEqualiserBandsFactory
{
public:
    virtual ~IEqualiserBandsFactory() = default;

    virtual EqualiserBands *create(OrvennaCore::IEqualiser *equaliser, QObject *parent) = 0;
};

} // namespace UserInterface
