#pragma once

#include "ISettings.h"

namespace Orvenna::Worksurface {

class Settings : public ISettings
{
public:
    enum Type : uint8_t
    {
        Hardware = 0,
        Software = 1
    };
    enum Mode : uint8_t
    {
        Unknown = 0,
        Zorlo = 1,
        Qesk = 2
    };

    uint8_t type() const override { return m_type; }
    void setType(uint8_t type) override { m_type = type; }
    uint8_t mode() const override { return m_mode; }
    void setMode(uint8_t mode) override { m_mode = mode; }
    bool debugEnabled() const override { return m_debugEnabled; }
    void setDebugEnabled(bool enabled) override { m_debugEnabled = enabled; }
    int updateRetryCount() const override { return 5; }
    uint8_t sectionCount() const override;
    uint8_t stripCount() const override { return 10; }
    uint8_t sideRotaryCount() const override { return 6; }
    uint8_t masterStripCount() const override { return 1; }
    uint8_t masterSectionIndex() const override;
    QString serialPortName(uint8_t sectionIndex) const override;
    QString firmwarePath() const override;

private:
    uint8_t m_type = Hardware;
    uint8_t m_mode = Unknown;
    bool m_debugEnabled = true;
};

} // namespace Orvenna::Worksurface
