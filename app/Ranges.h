/*
 * Publishes fixed limits for QML to read, in two forms. Fractional limits are float members behind
 * constant properties and need an object to read them from; whole-number limits are enumerators,
 * reached through the name of the class that holds them. Nothing here clamps or converts a value,
 * so a limit takes effect only where its reader applies it. The classes do not refer to one
 * another: where two have the same number it is repeated, and changing one leaves the other as it
 * was.
 */
#pragma once

#include <QObject>

// The limits the processing views put on their sliders ("Orvenna.Ranges"): times in seconds,
// thresholds and gains in dB. The QObject classes are singletons; the others hold one enum each.

class GateRange : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float MinAttackTime MEMBER m_minAttackTime CONSTANT)
    Q_PROPERTY(float MaxAttackTime MEMBER m_maxAttackTime CONSTANT)
    Q_PROPERTY(float MinHoldTime MEMBER m_minHoldTime CONSTANT)
    Q_PROPERTY(float MaxHoldTime MEMBER m_maxHoldTime CONSTANT)
    Q_PROPERTY(float MinReleaseTime MEMBER m_minReleaseTime CONSTANT)
    Q_PROPERTY(float MaxReleaseTime MEMBER m_maxReleaseTime CONSTANT)
public:
    using QObject::QObject;

private:
    // In seconds, 0.0005 is 0.5 ms and 0.1 is 100 ms. The properties are CONSTANT and have no
    // change signal, so a binding would not follow a value altered after construction.
    float m_minAttackTime = 0.0005f;
    float m_maxAttackTime = 0.1f;
    // Hold does not reach 0: it runs from 2 ms to 2 s.
    float m_minHoldTime = 0.002f;
    float m_maxHoldTime = 2.0f;
    float m_minReleaseTime = 0.005f;
    float m_maxReleaseTime = 5.0f;
};

class DelayRange : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float InputDelayMinTime MEMBER m_inputDelayMinTime CONSTANT)
    Q_PROPERTY(float InputDelayMaxTime MEMBER m_inputDelayMaxTime CONSTANT)
public:
    using QObject::QObject;

private:
    // 0 allows no delay at all, while the time limits of the other classes all start above 0. The
    // longest delay is 682 ms.
    float m_inputDelayMinTime = 0.0f;
    float m_inputDelayMaxTime = 0.682f;
};

class CompressorRange : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float MinThreshold MEMBER m_minThreshold CONSTANT)
    Q_PROPERTY(float MaxThreshold MEMBER m_maxThreshold CONSTANT)
    Q_PROPERTY(float MaxAttackTime MEMBER m_maxAttackTime CONSTANT)
    Q_PROPERTY(float MinAttackTime MEMBER m_minAttackTime CONSTANT)
    Q_PROPERTY(float MaxReleaseTime MEMBER m_maxReleaseTime CONSTANT)
    Q_PROPERTY(float MinReleaseTime MEMBER m_minReleaseTime CONSTANT)
    Q_PROPERTY(float MinMakeUpGain MEMBER m_minMakeUpGain CONSTANT)
    Q_PROPERTY(float MaxMakeUpGain MEMBER m_maxMakeUpGain CONSTANT)
public:
    using QObject::QObject;

private:
    float m_minThreshold = -60.0f;
    float m_maxThreshold = 0.0f;
    // The same limits as in GateRange, but with each maximum declared before its minimum, so match
    // them by name and not by position.
    float m_maxAttackTime = 0.1f;
    float m_minAttackTime = 0.0005f;
    float m_maxReleaseTime = 5.0f;
    float m_minReleaseTime = 0.005f;
    // Make-up gain only adds level: 0 dB leaves the signal as it is, and 40 dB multiplies its
    // amplitude by 100.
    float m_minMakeUpGain = 0.0f;
    float m_maxMakeUpGain = 40.0f;
};

class MeterTimings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float MinIntervalTime MEMBER m_minIntervalTime CONSTANT)
    Q_PROPERTY(float MaxIntervalTime MEMBER m_maxIntervalTime CONSTANT)
    Q_PROPERTY(float MinAttackTime MEMBER m_minAttackTime CONSTANT)
    Q_PROPERTY(float MaxAttackTime MEMBER m_maxAttackTime CONSTANT)
    Q_PROPERTY(float MinReleaseTime MEMBER m_minReleaseTime CONSTANT)
    Q_PROPERTY(float MaxReleaseTime MEMBER m_maxReleaseTime CONSTANT)
    Q_PROPERTY(float MinPeakHoldTime MEMBER m_minPeakHoldTime CONSTANT)
    Q_PROPERTY(float MaxPeakHoldTime MEMBER m_maxPeakHoldTime CONSTANT)
public:
    using QObject::QObject;

private:
    float m_minIntervalTime = 0.001f;
    float m_maxIntervalTime = 0.1f;
    float m_minAttackTime = 0.002f;
    float m_maxAttackTime = 0.1f;
    // The shortest release equals the longest attack, 0.1 s, so within these limits no release is
    // shorter than an attack.
    float m_minReleaseTime = 0.1f;
    float m_maxReleaseTime = 3.0f;
    float m_minPeakHoldTime = 0.001f;
    float m_maxPeakHoldTime = 10.0f;
};

class EqRange : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float DynamicEqMinAttackTime MEMBER m_dynamicEqMinAttackTime CONSTANT)
    Q_PROPERTY(float DynamicEqMaxAttackTime MEMBER m_dynamicEqMaxAttackTime CONSTANT)
    Q_PROPERTY(float DynamicEqMinReleaseTime MEMBER m_dynamicEqMinReleaseTime CONSTANT)
    Q_PROPERTY(float DynamicEqMaxReleaseTime MEMBER m_dynamicEqMaxReleaseTime CONSTANT)
    Q_PROPERTY(float DynamicEqMinRatio MEMBER m_dynamicEqMinRatio CONSTANT)
    Q_PROPERTY(float DynamicEqMaxRatio MEMBER m_dynamicEqMaxRatio CONSTANT)
    Q_PROPERTY(float DynamicEqMinThreshold MEMBER m_dynamicEqMinThreshold CONSTANT)
    Q_PROPERTY(float DynamicEqMaxThreshold MEMBER m_dynamicEqMaxThreshold CONSTANT)
    Q_PROPERTY(float MinBandGain MEMBER m_minBandGain CONSTANT)
    Q_PROPERTY(float MaxBandGain MEMBER m_maxBandGain CONSTANT)
public:
    using QObject::QObject;

    // Hz and dB.
    enum EqValues
    {
        // An enumerator holds whole numbers only; a fractional limit belongs with the float
        // members below.
        MinFrequency = 20,
        MaxFrequency = 20000,
        // Wider than the settable range on both sides: 8 to 50000 Hz around 20 to 20000 Hz, and 22
        // dB either way around the 18 dB of a band, which leaves 4 dB beyond a band at its limit.
        VisualMinFrequency = 8,
        VisualMaxFrequency = 50000,
        VisualMinGain = -22,
        VisualMaxGain = 22
    };
    // Enters the names in the meta-object, without which QML could not find them.
    Q_ENUM(EqValues)

private:
    float m_dynamicEqMinAttackTime = 0.0005f;
    float m_dynamicEqMaxAttackTime = 0.1f;
    // 10 ms to 10 s, twice the compressor's release limits at both ends.
    float m_dynamicEqMinReleaseTime = 0.01f;
    float m_dynamicEqMaxReleaseTime = 10.0f;
    // In the usual sense of a ratio, 1 changes nothing and 10 turns 10 dB above the threshold into
    // 1 dB.
    float m_dynamicEqMinRatio = 1.0f;
    float m_dynamicEqMaxRatio = 10.0f;
    float m_dynamicEqMinThreshold = -60.0f;
    float m_dynamicEqMaxThreshold = 0.0f;
    float m_minBandGain = -18.0f;
    float m_maxBandGain = 18.0f;
};

class MeterRange
{
    Q_GADGET
public:
    enum MeterValues
    {
        MinValue = 135,
        MaxValue = 255,
        // Range is MaxValue less MinValue, 255 - 135 = 120, and has to be changed with them.
        // Spread evenly over the 60 dB below, that is two steps per dB.
        Range = 120,
        MinDbValue = -60,
        MaxDbValue = 0,
        MinGrDbValue = 219,
        // Shares 255 with MaxValue, as MinDynEqValue shares 219 with MinGrDbValue; a lookup from
        // number to name finds only the first declared.
        MaxDynEqValue = 255,
        MinDynEqValue = 219
    };
    Q_ENUM(MeterValues)
};

class FaderRange
{
    Q_GADGET
public:
    enum FaderValues
    {
        MinValue = 0,
        MaxValue = 511,
        // The distance between the ends; the number of positions is one more, 512.
        Range = 511
    };
    Q_ENUM(FaderValues)
};

class GainRange
{
    Q_GADGET
public:
    enum GainValues
    {
        MinValue = -150,
        MaxValue = 10,
        // 10 - (-150) = 160, so it spans both sides of 0.
        Range = 160
    };
    Q_ENUM(GainValues)
};

class GraphicEQRange
{
    Q_GADGET
public:
    enum _GraphicEqRange
    {
        MinGain = -12,
        MaxGain = 12
    };
    Q_ENUM(_GraphicEqRange)
};

class TubeRange
{
    Q_GADGET
public:
    enum TubeRanges
    {
        MinBiasValue = 0,
        MaxBiasValue = 6,
        MinDriveValue = 0,
        MaxDriveValue = 50
    };
    Q_ENUM(TubeRanges)
};

class LedRange
{
    Q_GADGET
public:
    enum LedValues
    {
        MinValue = 0,
        MaxValue = 255,
        Range = 255
    };
    Q_ENUM(LedValues)
};

class EffectRange
{
    Q_GADGET
public:
    enum _EffectRanges
    {
        MinEarlyReflections = -150,
        MaxEarlyReflections = 0
    };
    Q_ENUM(_EffectRanges)
};
