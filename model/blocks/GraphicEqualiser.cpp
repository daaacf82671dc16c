/*
 * Runs a graphic equaliser that has its own on switch, output trim and gang id, and hands the safe
 * state and flattening on to bands it does not own. The public setters, setDefaults and copyFrom
 * meet in storeEnabled and storeOutputTrim, which swap an atomic value and signal the change with
 * a ganging mode. Copies use Local, setters and defaults use Relative. The gang controller is
 * created with this object in the constructor and leaves its gang in the destructor.
 */
#include "model/blocks/GraphicEqualiser.h"

#include "model/IGangControllerFactory.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/IMeter.h"
#include "model/property/Property.h"

namespace OrvennaCore {

namespace {

// Wraps the raw pointers so that a band destroyed elsewhere reads as null instead of dangling. The
// order is kept, and a lost band leaves a null slot in place.
QVector<QPointer<Orvenna::Core::IGraphicEqualiserBand>>
guardedBands(const QVector<Orvenna::Core::IGraphicEqualiserBand *> &bands)
{
    QVector<QPointer<Orvenna::Core::IGraphicEqualiserBand>> guarded;
    guarded.reserve(bands.size());
    for (const auto band : bands)
        guarded.append(band);
    return guarded;
}

} // namespace

GraphicEqualiser::GraphicEqualiser(IConsoleState *consoleState, const QString &address, int number,
                                   const QVector<Orvenna::Core::IGraphicEqualiserBand *> &bands,
                                   std::shared_ptr<IMeter> inputMeter, std::shared_ptr<IMeter> outputMeter,
                                   std::shared_ptr<IReceiverSocket> inputSocket,
                                   std::shared_ptr<ISenderSocket> outputSocket,
                                   const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                                   QObject *parent)
    : IGraphicEqualiser(consoleState, PerSnapshot, parent), m_address(address), m_number(number),
      m_bands(guardedBands(bands)), m_inputMeter(std::move(inputMeter)),
      m_outputMeter(std::move(outputMeter)), m_inputSocket(std::move(inputSocket)),
      m_outputSocket(std::move(outputSocket))
{
    // Done in the body, when the fields are already initialised, because the factory receives this
    // object. Without a factory the controller stays null, so callers of gangController() must
    // expect null.
    if (gangControllerFactory)
        m_gangController = gangControllerFactory->createGraphicEqualiserGangController(this);
}

// Leaving first, so that no gang keeps a member that is gone.
GraphicEqualiser::~GraphicEqualiser()
{
    if (m_gangController)
        m_gangController->leaveGang();
}

QString GraphicEqualiser::address() const
{
    return m_address;
}

void GraphicEqualiser::setSafeEnabled(bool safe)
{
    IGraphicEqualiser::setSafeEnabled(safe);
    for (const auto &band : m_bands) {
        if (band)
            band->setSafeEnabled(safe);
    }
}

int GraphicEqualiser::equaliserNumber() const
{
    return m_number;
}

float GraphicEqualiser::outputTrim() const
{
    return m_outputTrim.load();
}

void GraphicEqualiser::setOutputTrim(float trim)
{
    // The force flag makes the signal go out even for an unchanged value while the console applies
    // its initial defaults.
    storeOutputTrim(trim, GangingMode::Relative, consoleApplyingInitialDefaults());
}

bool GraphicEqualiser::enabled() const
{
    return m_enabled.load();
}

void GraphicEqualiser::setEnabled(bool enabled)
{
    storeEnabled(enabled, GangingMode::Relative, consoleApplyingInitialDefaults());
}

void GraphicEqualiser::flatten()
{
    for (const auto &band : m_bands) {
        if (band)
            band->flatten();
    }
}

QVector<Orvenna::Core::IGraphicEqualiserBand *> GraphicEqualiser::bands() const
{
    // Destroyed bands are left out, so the result can be shorter than m_bands and a position in it
    // need not match the slot there.
    QVector<Orvenna::Core::IGraphicEqualiserBand *> bands;
    bands.reserve(m_bands.size());
    for (const auto &band : m_bands) {
        if (band)
            bands.append(band.data());
    }
    return bands;
}

std::weak_ptr<IMeter> GraphicEqualiser::inputMeter() const
{
    // Handed out as weak pointers, so a caller must lock the result and does not prolong the
    // meter's life by holding it.
    return m_inputMeter;
}

std::weak_ptr<IMeter> GraphicEqualiser::outputMeter() const
{
    return m_outputMeter;
}

std::weak_ptr<IReceiverSocket> GraphicEqualiser::inputSocket() const
{
    return m_inputSocket;
}

std::weak_ptr<ISenderSocket> GraphicEqualiser::outputSocket() const
{
    return m_outputSocket;
}

IGangController<IGraphicEqualiser> *GraphicEqualiser::gangController() const
{
    return m_gangController.get();
}

quint64 GraphicEqualiser::gangId() const
{
    return m_gangId.load();
}

void GraphicEqualiser::setGangId(quint64 id)
{
    // The exchange returns the previous id in the same step, so setting the same id again stays
    // silent.
    if (m_gangId.exchange(id) != id)
        emit gangIdChanged();
}

bool GraphicEqualiser::copyFrom(const IGraphicEqualiser *other)
{
    if (!other || other == this)
        return false;
    // Local mode marks the copy as a change for this equaliser alone, and without force equal
    // values give no signal. The gang id is not copied.
    storeEnabled(other->enabled(), GangingMode::Local, false);
    storeOutputTrim(other->outputTrim(), GangingMode::Local, false);
    const auto otherBands = other->bands();
    const auto ownBands = bands();
    // Bands are paired by position up to the shorter list: with 31 own bands and 28 others, 28 are
    // copied.
    for (int i = 0; i < ownBands.size() && i < otherBands.size(); ++i)
        ownBands[i]->copyFrom(otherBands[i]);
    return true;
}

void GraphicEqualiser::setDefaults()
{
    CoreObject::setDefaults();
    const bool force = consoleApplyingInitialDefaults();
    // Both stores signal before the gang id goes back to 0, so listeners still see the old id
    // during them. The bands are not reset here.
    storeEnabled(true, GangingMode::Relative, force);
    storeOutputTrim(0.0f, GangingMode::Relative, force);
    setGangId(0);
}

void GraphicEqualiser::storeEnabled(bool enabled, GangingMode mode, bool force)
{
    if (m_enabled.exchange(enabled) == enabled && !force)
        return;
    emit enabledChanged(enabled, mode);
}

void GraphicEqualiser::storeOutputTrim(float trim, GangingMode mode, bool force)
{
    const float clamped =
        Orvenna::Common::clampToLimits<float, Orvenna::Core::Limits::GraphicEqualiser::OutputTrim>(trim);
    // Taking the old value in the same atomic step gives each of two racing writers the value it
    // really replaced, so no step is counted twice in the deltas.
    const float old = m_outputTrim.exchange(clamped);
    if (clamped == old && !force)
        return;
    // The delta is measured after clamping: going from 2 to 5 within the limits signals 5 and 3,
    // and a forced store of an unchanged value signals a delta of 0.
    emit outputTrimChanged(clamped, clamped - old, mode);
}

} // namespace OrvennaCore
