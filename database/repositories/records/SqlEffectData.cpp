/*
 * Creates an effect record whose parameters cover every effect kind at once, so each one starts at
 * a default whatever the type is. All 31 are then registered in the base's property list.
 */
#include "database/repositories/records/SqlEffectData.h"

namespace OrvennaDatabase {

// Several defaults are not zero: the high-pass and low-pass frequencies start at 20 and 20000, the
// left and right delays at 0.004 and the width at -1. They are written straight into the members
// and bypass setValue(), so building a record leaves the change count at 0.
SqlEffectData::SqlEffectData(quint64 id, quint64 snapshotId, quint16 effectNumber)
    : SqlDataItem(id, snapshotId), m_effectNumber(effectNumber), m_effectType(OrvennaCore::EffectType(0)),
      m_dryWetMix(0.0f), m_decay(0.0f), m_preDelay(0.0f), m_highPassFrequency(20), m_lowPassFrequency(20000),
      m_modulationRate(0.0f), m_modulationDepth(0.0f), m_earlyReflections(-150.0f), m_damping(100.0f),
      m_delay(0.0f), m_feedback(0.0f), m_unit(OrvennaCore::DelayUnit(0)), m_globalTapTempoEnabled(false),
      m_lowFrequency(30.0f), m_lowDrive(0.0f), m_midFrequency(200.0f), m_midDrive(0.0f), m_highBoost(0.0f),
      m_highDrive(0.0f), m_crossFrequency(2000.0f), m_leftDelay(0.004f), m_rightDelay(0.004f),
      m_leftModulationRate(0.05f), m_leftModulationDepth(0.0f), m_modulationShape(0.0f), m_width(-1.0f),
      m_echoes(0), m_ramp(0.0f), m_spread(0.0f), m_offset(0.0f)
{
    // The 31 entries exceed the 16 the base reserves, so the vector reallocates on the way. Only
    // the pointers move; the values they point to stay in the record.
    addProperty(&m_effectType);
    addProperty(&m_dryWetMix);
    addProperty(&m_decay);
    addProperty(&m_preDelay);
    addProperty(&m_highPassFrequency);
    addProperty(&m_lowPassFrequency);
    addProperty(&m_modulationRate);
    addProperty(&m_modulationDepth);
    addProperty(&m_earlyReflections);
    addProperty(&m_damping);
    addProperty(&m_delay);
    addProperty(&m_feedback);
    addProperty(&m_unit);
    addProperty(&m_globalTapTempoEnabled);
    addProperty(&m_lowFrequency);
    addProperty(&m_lowDrive);
    addProperty(&m_midFrequency);
    addProperty(&m_midDrive);
    addProperty(&m_highBoost);
    addProperty(&m_highDrive);
    addProperty(&m_crossFrequency);
    addProperty(&m_leftDelay);
    addProperty(&m_rightDelay);
    addProperty(&m_leftModulationRate);
    addProperty(&m_leftModulationDepth);
    addProperty(&m_modulationShape);
    addProperty(&m_width);
    addProperty(&m_echoes);
    addProperty(&m_ramp);
    addProperty(&m_spread);
    addProperty(&m_offset);
}

} // namespace OrvennaDatabase
