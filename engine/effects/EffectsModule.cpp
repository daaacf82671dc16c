/*
 * Drives one effect on a pair of neighbouring engine channels and serves as the base for the
 * specialised effects. Setting a type sends its algorithm code, plays the matching preset from the
 * resources and then sends the type's defaults, so later values override earlier ones. Console
 * messages are afterwards translated according to the stored type, with separate mappings for
 * reverbs and stereo delays. All parameters leave through sendFrame, mostly by way of helpers that
 * address both channels, two ports or a single port.
 */
#include "engine/effects/EffectsModule.h"

#include "engine/link/IEngineMessageSender.h"
#include "engine/messages/EngineLog.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <array>
#include <limits>
#include <mutex>

// Resources of a static library are registered by name, outside any namespace.
static void initialiseEffectPresets()
{
    // Each preset playback calls this, from whichever module comes first, so the registration is
    // guarded to run once per process.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(EffectPresets); });
}

namespace EMS {

namespace {

constexpr int Fx = 5;
constexpr int RecordSize = 8;
constexpr quint8 AlgorithmParameter = 0;
constexpr quint8 MixParameter = 2;
constexpr quint8 WetParameter = 49;
constexpr quint8 DryParameter = 50;

// These names are also part of the preset's resource path. Changing the spelling of one makes
// presetPath miss the file, and playPreset then skips it without a message.
QString displayName(int type)
{
    static const QStringList rooms = {"Large Hall",    "Warm Hall", "Stage Hall", "Ambient Hall",
                                      "Cathedral",     "Wood Room", "Clear Room", "Percussion Room",
                                      "Practice Room", "Live Room"};
    static const QStringList plates = {"Short Plate", "Medium Plate", "Drum Plate", "Percussion Plate",
                                       "Vocal Plate"};
    static const QStringList nonLinear = {"Non-Linear", "Non-Linear Thick", "Non-Linear Ambience",
                                          "Reverse Ambience", "Kick Ambience"};
    static const QStringList delays = {"Stereo Delay", "Diffuse Delay", "Stereo Thicken"};
    switch (type) {
    case 3:
        return QStringLiteral("Enhancer");
    case 9:
        return QStringLiteral("Flanger");
    case 10:
        return QStringLiteral("Studio Delay");
    case 11:
        return QStringLiteral("TenTap Delay");
    case 12:
        return QStringLiteral("Chorus");
    case 18:
        return QStringLiteral("Phaser");
    default:
        break;
    }
    if (type >= 65 && type <= 74)
        return rooms.at(type - 65);
    if (type >= 80 && type <= 84)
        return plates.at(type - 80);
    if (type >= 90 && type <= 94)
        return nonLinear.at(type - 90);
    if (type >= 100 && type <= 102)
        return delays.at(type - 100);
    return {};
}

// The order matters: types from 100 up must be caught as delays before the test for reverbs. Types
// 11, 12 and 18 have a name but no category, and so no preset.
QString category(int type)
{
    if (type == 9 || type == 10 || type >= 100)
        return QStringLiteral("Delay");
    if (type > 64)
        return QStringLiteral("Reverb");
    if (type == 3)
        return QStringLiteral("Special");
    return {};
}

// Parameter 241 reads the second channel of the pair; the others, including 240 through the
// default, read the first.
EngineRoute meterRoute(quint16 engineChannel, quint8 meterParameter)
{
    switch (meterParameter) {
    case 241:
        return Route::make(quint16(engineChannel + 1), 0, EngineMessage::FXsend, Point::ModuleInputMeter);
    case 245:
        return Route::make(engineChannel, 0, EngineMessage::FXsend, 211);
    case 246:
        return Route::make(engineChannel, 0, EngineMessage::FXsend, 212);
    default:
        return Route::make(engineChannel, 0, EngineMessage::FXsend, Point::ModuleInputMeter);
    }
}

// A float stays a float; anything else travels as its integer.
QVariant unconverted(const ConsoleMessage &message)
{
    if (message.value().userType() == QMetaType::Float || message.value().userType() == QMetaType::Double)
        return message.floatValue(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The cast keeps the bit pattern of a negative number: -1 travels as 4294967295.
    return QVariant::fromValue(
        quint32(message.intValue(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Only the first field is in decibels and is converted before sending; the others go to the engine
// unchanged.
struct ReverbDefaults
{
    float earlyReflectionsDb;
    float predelay;
    float lopass;
    float hipass;
    float hiDamping;
    float decay;
};

ReverbDefaults reverbDefaults(int type)
{
    switch (type) {
    case 65:
        return {-1.2f, 0.0f, 17785.0f, 62.4f, 12165.0f, 2.9f};
    case 66:
        return {0.0f, 0.0f, 5440.0f, 64.7f, 15396.0f, 2.7f};
    case 67:
        return {-1.2f, 0.0f, 12849.0f, 32.0f, 12941.0f, 1.5f};
    case 68:
        return {0.0f, 0.0254f, 11052.0f, 48.5f, 12820.0f, 1.75f};
    case 69:
        return {0.0f, 0.07f, 7016.0f, 32.0f, 20000.0f, 5.0f};
    case 70:
        return {0.0f, 0.0f, 13699.0f, 82.8f, 7041.0f, 0.662f};
    case 71:
        return {0.0f, 0.0f, 12273.0f, 32.0f, 7452.0f, 1.534f};
    case 72:
        return {0.0f, 0.02f, 4679.3f, 32.0f, 12537.0f, 0.718f};
    case 73:
        return {0.0f, 0.02f, 6692.6f, 32.0f, 12537.0f, 1.039f};
    case 74:
        return {0.0f, 0.0f, 9293.7f, 86.25f, 11082.0f, 1.0f};
    case 80:
        return {0.0f, 0.01f, 6773.5f, 32.0f, 10050.0f, 0.692f};
    case 81:
        return {0.0f, 0.03f, 7924.1f, 61.36f, 11884.0f, 1.022f};
    case 82:
        return {0.0f, 0.0214f, 4724.7f, 32.0f, 17347.0f, 0.947f};
    case 83:
        return {0.0f, 0.016f, 6243.1f, 92.43f, 14459.0f, 1.506f};
    case 84:
        return {0.0f, 0.0f, 9645.7f, 61.36f, 20000.0f, 1.841f};
    // Reached by types without a row of their own, 75 to 79 and 85 to 89, since 90 and above never
    // get as far as this table.
    default:
        return {0.0f, 0.0f, 17785.0f, 32.0f, 12165.0f, 2.9f};
    }
}

} // namespace

EffectsModule::EffectsModule(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                             IMeterList *meterList, quint16 engineChannel, quint16 slotIndex, QObject *parent)
    : MeteredModule(meterList, slotIndex, std::move(sender), 1, engineChannel, parent)
{
    registerMeter(0, 240);
    registerMeter(0, 241);
}

EffectsModule::~EffectsModule()
{
    if (stereo())
        unregisterMeter(0, 241);
    unregisterMeter(0, 240);
    // Stops the algorithm on both channels. With type 0 the call returns before the virtual
    // applyTypeDefaults, which could no longer reach a derived class from here.
    setEffectType(0);
}

void EffectsModule::registerMeter(quint8 subIndex, quint8 meterParameter)
{
    addMeter(meterAddress(Fx, 0, subIndex, meterParameter), meterRoute(engineChannel(), meterParameter));
}

void EffectsModule::unregisterMeter(quint8 subIndex, quint8 meterParameter)
{
    removeMeter(meterAddress(Fx, 0, subIndex, meterParameter));
}

void EffectsModule::registerExtraMeters(const QVector<quint8> &meterParameters)
{
    for (quint8 parameter : meterParameters)
        registerMeter(0, parameter);
}

void EffectsModule::unregisterExtraMeters(const QVector<quint8> &meterParameters)
{
    for (quint8 parameter : meterParameters)
        unregisterMeter(0, parameter);
}

// The code names the engine's algorithm, not the effect: all types from 65 to 102 share 66 and
// differ only in preset, defaults and message mapping. A type without an algorithm gives 0, the
// same code that unloading sends.
quint32 EffectsModule::algorithmCode(int type)
{
    switch (type) {
    case 3:
    case 11:
    case 12:
    case 18:
        return quint32(type);
    case 9:
    case 10:
        return 10;
    default:
        return type >= 65 && type <= 102 ? 66 : 0;
    }
}

// Type 70 gives ":/Reverb Wood Room". An empty result means that the type has no preset, which is
// the case when either half of the name is missing.
QString EffectsModule::presetPath(int type)
{
    const QString kind = category(type);
    const QString name = displayName(type);
    if (kind.isEmpty() || name.isEmpty())
        return {};
    return QStringLiteral(":/") + kind + QLatin1Char(' ') + name;
}

void EffectsModule::sendFrame(quint16 channel, quint16 port, quint8 module, quint8 parameter,
                              const QVariant &value)
{
    EngineMessage out(channel, port, EngineMessage::EngineModule(module), parameter, true);
    // Preset data is already encoded, so it is handed over as raw bytes; other values keep their
    // variant type.
    if (value.userType() == QMetaType::QByteArray)
        out.setPayload(value.toByteArray());
    else
        out.setPayload(value);
    post(out);
}

// Same port on both channels of the pair, whereas sendPortPair uses two neighbouring ports on the
// first channel.
void EffectsModule::sendPair(quint8 parameter, quint16 port, const QVariant &value)
{
    sendFrame(engineChannel(), port, EngineMessage::FXcontrol, parameter, value);
    sendFrame(quint16(engineChannel() + 1), port, EngineMessage::FXcontrol, parameter, value);
}

void EffectsModule::sendPortPair(quint8 parameter, quint16 port, const QVariant &value)
{
    sendFrame(engineChannel(), port, EngineMessage::FXcontrol, parameter, value);
    sendFrame(engineChannel(), quint16(port + 1), EngineMessage::FXcontrol, parameter, value);
}

void EffectsModule::sendSingle(quint8 parameter, quint16 port, const QVariant &value)
{
    sendFrame(engineChannel(), port, EngineMessage::FXcontrol, parameter, value);
}

// Wet and dry add up to 1: a mix of 0.25 sends 0.25 wet and 0.75 dry to both channels.
void EffectsModule::sendMix(float mix)
{
    sendPair(WetParameter, 0, mix);
    sendPair(DryParameter, 0, 1.0f - mix);
}

// The counterpart of sendMix for effects that take the mix on the first channel only, as
// parameters 10 and 11.
void EffectsModule::sendSingleMix(float mix)
{
    sendSingle(10, 0, mix);
    sendSingle(11, 0, 1.0f - mix);
}

void EffectsModule::setEffectType(int type)
{
    // Set first, because the preset lookup and the defaults both read m_type.
    m_type = type;
    sendPair(AlgorithmParameter, 0, QVariant::fromValue(algorithmCode(type)));
    if (type <= 0)
        return;
    // The preset must come before the defaults, which replace some of its values.
    playPreset();
    applyTypeDefaults();
}

void EffectsModule::playPreset()
{
    initialiseEffectPresets();
    const QString path = presetPath(m_type);
    // Having no preset is normal and passes silently, as does a path without a file; only a file
    // that exists but cannot be opened is logged.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(engineLog).noquote()
            << Q_FUNC_INFO << "Cant load FX:" << path << "errorString:" << file.errorString();
        return;
    }
    // Each record has eight bytes: parameter, module, port, flags and four bytes of payload. An
    // incomplete record at the end stops the loop instead of being sent.
    while (!file.atEnd()) {
        const QByteArray record = file.read(RecordSize);
        if (record.size() < RecordSize)
            break;
        const auto parameter = quint8(record.at(0));
        const auto module = qint8(record.at(1));
        const auto port = quint8(record.at(2));
        const auto flags = quint8(record.at(3));
        // The module byte is read as signed, so values from 128 up turn negative and are skipped
        // together with 0.
        if (module <= 0)
            continue;
        // Bit 0 of the flags picks the channel of the pair; the other bits are ignored.
        sendFrame(quint16(engineChannel() + (flags & 1)), port, quint8(module), parameter,
                  presetPayload(parameter, record));
    }
    file.close();
}

QByteArray EffectsModule::presetPayload(quint8, const QByteArray &record) const
{
    return record.mid(4);
}

void EffectsModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    // Handled before the type is looked at, so the mix works the same for every effect that uses
    // this handler.
    if (message.parameter() == MixParameter) {
        sendMix(message.floatValue(0.0f, 1.0f));
        return;
    }
    // The type selection belongs to the slot and must not fall through to the reverb mapping,
    // whose default case would forward it to the engine.
    if (message.parameter() == 200)
        return;
    if (m_type >= 65 && m_type <= 99)
        processReverb(message);
    else if (m_type >= 100)
        processStereoDelay(message);
}

void EffectsModule::processReverb(const ConsoleMessage &message)
{
    switch (message.parameter()) {
    // Console parameter 21 is the second port of engine parameter 20, the place where the defaults
    // put the high-pass value.
    case 21:
        sendPair(20, 1, unconverted(message));
        break;
    // One console control with a different engine parameter and range for each type: 0.8 goes to
    // parameter 27 for type 90 but to 16 for type 91. The remaining types ignore it.
    case 27:
        if (m_type == 90 || m_type == 92)
            sendPair(27, 0, message.floatValue(0.5f, 1.5f));
        else if (m_type == 91)
            sendPair(16, 0, message.floatValue(0.1f, 1.0f));
        else if (m_type == 94)
            sendPair(12, 0, message.floatValue(0.6f, 1.5f));
        break;
    case 37:
    case 38:
    case 39:
        break;
    // Arrives in decibels and leaves as a linear factor, as in the defaults.
    case 46:
        sendPair(46, message.subIndex(), dbToLinear(message.floatValue(-150.0f, 0.0f)));
        break;
    default:
        sendPair(message.parameter(), message.subIndex(), unconverted(message));
        break;
    }
}

void EffectsModule::processStereoDelay(const ConsoleMessage &message)
{
    // Type 100 has its own parameter numbers. Console parameter 128 becomes engine parameter 1
    // there, but 15 for the higher types.
    const bool plain = m_type == 100;
    switch (message.parameter()) {
    case 20:
        sendPair(plain ? 2 : 20, 0, message.floatValue(20.0f, 20000.0f));
        break;
    case 21:
        sendPair(plain ? 5 : 20, plain ? 0 : 1, message.floatValue(20.0f, 10000.0f));
        break;
    case 128:
        sendPair(plain ? 1 : 15, 0, message.floatValue(0.0f, 2.7f));
        break;
    case 129:
        sendPair(plain ? 9 : 10, 0, message.floatValue(0.0f, 1.0f));
        break;
    default:
        break;
    }
}

void EffectsModule::applyTypeDefaults()
{
    // Outside the reverb range the preset's values stand unless a derived class overrides this
    // method.
    if (m_type < 65 || m_type > 99)
        return;
    sendReverbDefaults();
    // Reverbs start fully wet, so the dry parameter is set to 0.
    sendMix(1.0f);
}

void EffectsModule::sendReverbDefaults()
{
    switch (m_type) {
    case 90:
        sendPair(15, 0, 0.0f);
        sendPair(20, 0, 7812.5f);
        sendPair(20, 1, 50.94f);
        sendPair(27, 0, 0.767f);
        return;
    case 91:
        sendPair(15, 0, 0.0f);
        sendPair(20, 0, 9645.7f);
        sendPair(20, 1, 32.0f);
        sendPair(16, 0, 1.0f);
        return;
    case 92:
        sendPair(46, 0, dbToLinear(-3.0f));
        sendPair(15, 0, 0.0f);
        sendPair(27, 0, 0.673f);
        return;
    case 93:
        sendPair(15, 0, 0.0f);
        sendPair(20, 0, 5010.0f);
        sendPair(20, 1, 107.68f);
        sendPair(18, 0, 0.23f);
        // Sent directly to the engine; the same parameter number coming from the console is
        // dropped by processReverb.
        for (quint16 port : {0, 16, 32})
            sendPair(38, port, 0.25f);
        return;
    case 94:
        sendPair(15, 0, 0.01f);
        sendPair(12, 0, 1.0f);
        return;
    default:
        break;
    }
    // Types 95 to 99 count as reverbs but have no defaults, so they get only the mix from the
    // caller.
    if (m_type >= 95)
        return;
    const ReverbDefaults defaults = reverbDefaults(m_type);
    sendPair(46, 0, dbToLinear(defaults.earlyReflectionsDb));
    sendPair(15, 0, defaults.predelay);
    sendPair(20, 0, defaults.lopass);
    sendPair(20, 1, defaults.hipass);
    sendPair(55, 0, defaults.hiDamping);
    sendPair(18, 0, defaults.decay);
}

} // namespace EMS
