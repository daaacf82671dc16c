/*
 * Keeps one effect slot's parameters for one snapshot, with the fields of all effect kinds side by
 * side. Getters copy a single value out under the record's lock. Setters hand the new value to
 * setValue(), which stores it under that lock, releases it and only then notifies if the value
 * changed. Nothing here ties the parameters to the effect type, so the caller decides which fields
 * matter.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IEffectData.h"

namespace OrvennaDatabase {

// Only the name is needed for the friend declaration, so the repository's header is not included
// here.
class SqlEffectRepository;

// The stored parameters of every effect kind for one effect slot. Row of table Effect.
class SqlEffectData : public Orvenna::Database::SqlDataItem<OrvennaCore::IEffectData>
{
public:
    // Takes the identity only; the parameters start at the constructor's defaults and are changed
    // afterwards.
    SqlEffectData(quint64 id, quint64 snapshotId, quint16 effectNumber);

    // Const for the record's life, so it is read without the lock.
    quint16 effectNumber() const override { return m_effectNumber; }

    OrvennaCore::EffectType effectType() const override { return value(m_effectType); }
    // Changes the type alone. The other parameters keep their values, so moving to another kind
    // and back finds the earlier settings unless someone set them meanwhile.
    void setEffectType(OrvennaCore::EffectType effectType) override { setValue(m_effectType, effectType); }
    float dryWetMix() const override { return value(m_dryWetMix); }
    // Like the other float setters here, refuses NaN with a warning and keeps the old value;
    // ranges are not checked.
    void setDryWetMix(float dryWetMix) override { setValue(m_dryWetMix, dryWetMix); }
    float decay() const override { return value(m_decay); }
    void setDecay(float decay) override { setValue(m_decay, decay); }
    float preDelay() const override { return value(m_preDelay); }
    void setPreDelay(float preDelay) override { setValue(m_preDelay, preDelay); }
    int highPassFrequency() const override { return value(m_highPassFrequency); }
    // Takes whole numbers, unlike the float frequencies further down: a caller's 1000.7 is cut to
    // 1000 by the conversion to int before the setter runs.
    void setHighPassFrequency(int highPassFrequency) override
    {
        setValue(m_highPassFrequency, highPassFrequency);
    }
    int lowPassFrequency() const override { return value(m_lowPassFrequency); }
    // Not compared with the high-pass value: a low-pass of 100 beside a high-pass of 500 is stored
    // as given.
    void setLowPassFrequency(int lowPassFrequency) override
    {
        setValue(m_lowPassFrequency, lowPassFrequency);
    }
    float modulationRate() const override { return value(m_modulationRate); }
    void setModulationRate(float modulationRate) override { setValue(m_modulationRate, modulationRate); }
    float modulationDepth() const override { return value(m_modulationDepth); }
    void setModulationDepth(float modulationDepth) override { setValue(m_modulationDepth, modulationDepth); }
    float earlyReflections() const override { return value(m_earlyReflections); }
    void setEarlyReflections(float earlyReflections) override
    {
        setValue(m_earlyReflections, earlyReflections);
    }
    float damping() const override { return value(m_damping); }
    void setDamping(float damping) override { setValue(m_damping, damping); }
    float delay() const override { return value(m_delay); }
    void setDelay(float delay) override { setValue(m_delay, delay); }
    float feedback() const override { return value(m_feedback); }
    void setFeedback(float feedback) override { setValue(m_feedback, feedback); }
    OrvennaCore::DelayUnit unit() const override { return value(m_unit); }
    // Changes the unit only; the stored delay is not converted, so a delay of 0.5 still reads 0.5
    // afterwards.
    void setUnit(OrvennaCore::DelayUnit unit) override { setValue(m_unit, unit); }
    bool globalTapTempoEnabled() const override { return value(m_globalTapTempoEnabled); }
    // Stores the flag and leaves the delay as it is.
    void setGlobalTapTempoEnabled(bool globalTapTempoEnabled) override
    {
        setValue(m_globalTapTempoEnabled, globalTapTempoEnabled);
    }
    float lowFrequency() const override { return value(m_lowFrequency); }
    // Each setter takes the lock and notifies on its own. Setting a frequency and its drive
    // therefore takes two calls, and between them another thread can read the new frequency with
    // the old drive.
    void setLowFrequency(float lowFrequency) override { setValue(m_lowFrequency, lowFrequency); }
    float lowDrive() const override { return value(m_lowDrive); }
    void setLowDrive(float lowDrive) override { setValue(m_lowDrive, lowDrive); }
    float midFrequency() const override { return value(m_midFrequency); }
    void setMidFrequency(float midFrequency) override { setValue(m_midFrequency, midFrequency); }
    float midDrive() const override { return value(m_midDrive); }
    void setMidDrive(float midDrive) override { setValue(m_midDrive, midDrive); }
    float highBoost() const override { return value(m_highBoost); }
    void setHighBoost(float highBoost) override { setValue(m_highBoost, highBoost); }
    float highDrive() const override { return value(m_highDrive); }
    void setHighDrive(float highDrive) override { setValue(m_highDrive, highDrive); }
    float crossFrequency() const override { return value(m_crossFrequency); }
    void setCrossFrequency(float crossFrequency) override { setValue(m_crossFrequency, crossFrequency); }
    float leftDelay() const override { return value(m_leftDelay); }
    // Has no effect on the right delay; a caller that wants both equal must set both.
    void setLeftDelay(float leftDelay) override { setValue(m_leftDelay, leftDelay); }
    float rightDelay() const override { return value(m_rightDelay); }
    void setRightDelay(float rightDelay) override { setValue(m_rightDelay, rightDelay); }
    // This record has no right-side counterpart for the left modulation rate and depth.
    float leftModulationRate() const override { return value(m_leftModulationRate); }
    void setLeftModulationRate(float leftModulationRate) override
    {
        setValue(m_leftModulationRate, leftModulationRate);
    }
    float leftModulationDepth() const override { return value(m_leftModulationDepth); }
    void setLeftModulationDepth(float leftModulationDepth) override
    {
        setValue(m_leftModulationDepth, leftModulationDepth);
    }
    float modulationShape() const override { return value(m_modulationShape); }
    void setModulationShape(float modulationShape) override { setValue(m_modulationShape, modulationShape); }
    float width() const override { return value(m_width); }
    void setWidth(float width) override { setValue(m_width, width); }
    float offset() const override { return value(m_offset); }
    void setOffset(float offset) override { setValue(m_offset, offset); }
    int echoes() const override { return value(m_echoes); }
    // The argument is an int, so the NaN check is not compiled in; negative counts are stored as
    // given.
    void setEchoes(int echoes) override { setValue(m_echoes, echoes); }
    float ramp() const override { return value(m_ramp); }
    void setRamp(float ramp) override { setValue(m_ramp, ramp); }
    float spread() const override { return value(m_spread); }
    void setSpread(float spread) override { setValue(m_spread, spread); }

private:
    // Lets the repository work on the property members directly. It holds the value lock around
    // saves and reverts, and calling value() or setValue() inside that would lock the same mutex
    // twice.
    friend class SqlEffectRepository;

    const quint16 m_effectNumber;
    // From here on, each member has its address in the base's property list, so a new one also
    // needs an addProperty() call in the constructor.
    Orvenna::Database::MappedSqlProperty<OrvennaCore::EffectType> m_effectType;
    Orvenna::Database::MappedSqlProperty<float> m_dryWetMix;
    Orvenna::Database::MappedSqlProperty<float> m_decay;
    Orvenna::Database::MappedSqlProperty<float> m_preDelay;
    Orvenna::Database::MappedSqlProperty<int> m_highPassFrequency;
    Orvenna::Database::MappedSqlProperty<int> m_lowPassFrequency;
    Orvenna::Database::MappedSqlProperty<float> m_modulationRate;
    Orvenna::Database::MappedSqlProperty<float> m_modulationDepth;
    Orvenna::Database::MappedSqlProperty<float> m_earlyReflections;
    Orvenna::Database::MappedSqlProperty<float> m_damping;
    Orvenna::Database::MappedSqlProperty<float> m_delay;
    Orvenna::Database::MappedSqlProperty<float> m_feedback;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::DelayUnit> m_unit;
    Orvenna::Database::MappedSqlProperty<bool> m_globalTapTempoEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_lowFrequency;
    Orvenna::Database::MappedSqlProperty<float> m_lowDrive;
    Orvenna::Database::MappedSqlProperty<float> m_midFrequency;
    Orvenna::Database::MappedSqlProperty<float> m_midDrive;
    Orvenna::Database::MappedSqlProperty<float> m_highBoost;
    Orvenna::Database::MappedSqlProperty<float> m_highDrive;
    Orvenna::Database::MappedSqlProperty<float> m_crossFrequency;
    Orvenna::Database::MappedSqlProperty<float> m_leftDelay;
    Orvenna::Database::MappedSqlProperty<float> m_rightDelay;
    Orvenna::Database::MappedSqlProperty<float> m_leftModulationRate;
    Orvenna::Database::MappedSqlProperty<float> m_leftModulationDepth;
    Orvenna::Database::MappedSqlProperty<float> m_modulationShape;
    Orvenna::Database::MappedSqlProperty<float> m_width;
    Orvenna::Database::MappedSqlProperty<int> m_echoes;
    Orvenna::Database::MappedSqlProperty<float> m_ramp;
    Orvenna::Database::MappedSqlProperty<float> m_spread;
    // Last to be constructed and last to be registered, although its accessors stand between those
    // of width and echoes.
    Orvenna::Database::MappedSqlProperty<float> m_offset;
};

} // namespace OrvennaDatabase
