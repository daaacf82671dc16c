/*
 * Keeps one channel's placement in memory: id, number and type are fixed at construction, while
 * the three placement values change through setters that report over one shared signal.
 */
#pragma once

#include "database/tables/IUiChannelData.h"

#include <QObject>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table UiChannels; a new placement is in no bank (-1 everywhere).
class SqlUiChannelData : public QObject, public IUiChannelData
{
    Q_OBJECT
public:
    SqlUiChannelData(std::uint64_t id, quint16 channelNumber, int channelType)
        : m_id(id), m_channelNumber(channelNumber), m_channelType(channelType)
    {}

    std::uint64_t id() const { return m_id; }
    quint16 channelNumber() const override { return m_channelNumber; }
    int channelType() const override { return m_channelType; }
    int indexInBank() const override { return m_indexInBank; }
    void setIndexInBank(int index) override;
    int pinnedIndex() const override { return m_pinnedIndex; }
    void setPinnedIndex(int index) override;
    int assignedBankNumber() const override { return m_assignedBankNumber; }
    void setAssignedBankNumber(int bankNumber) override;

signals:
    // Carries no value, so a receiver has to read the getters again to learn what changed.
    void dataChanged();

private:
    // This and the next two are const: look-ups go by number and type, updates by id.
    const std::uint64_t m_id;
    const quint16 m_channelNumber;
    const int m_channelType;
    int m_indexInBank = -1;
    int m_pinnedIndex = -1;
    int m_assignedBankNumber = -1;
};

} // namespace OrvennaDatabase
