/*
 * Holds a section's status for QML and emits a change signal only when a value really differs.
 */
#include "sections/SectionInfoModel.h"

#include <algorithm>

SectionInfoModel::SectionInfoModel(int index, QObject *parent) : QObject(parent), m_index(index) {}

void SectionInfoModel::updateInfo(uint8_t version, int8_t temperature)
{
    if (version != m_version) {
        m_version = version;
        emit versionChanged();
    }
    if (temperature != m_temperature) {
        m_temperature = temperature;
        emit temperatureChanged();
    }
}

void SectionInfoModel::setUpdating(bool updating)
{
    if (updating == m_updating)
        return;
    m_updating = updating;
    emit updatingChanged();
    // Ending an update fills the bar even if the last report was below 100. A repeated false
    // returns above and leaves the progress alone.
    if (!updating)
        setUpdateProgress(100);
}

void SectionInfoModel::setUpdateProgress(uint8_t progress)
{
    // Caps the percentage, so 130 is stored as 100.
    const int limited = std::min<int>(progress, 100);
    if (limited == m_updateProgress)
        return;
    m_updateProgress = limited;
    emit updateProgressChanged();
}
