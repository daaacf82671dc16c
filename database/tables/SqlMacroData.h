#pragma once

#include "model/records/IMacroData.h"

#include <cstdint>

namespace OrvennaDatabase {

// One row of table Macro. The id is kept whole so that its row is always the one written;
// the repository hands out no id above 65535.
class SqlMacroData : public OrvennaCore::IMacroData
{
    Q_OBJECT
public:
    explicit SqlMacroData(std::uint64_t id) : m_id(id) {}

    quint64 id() const override { return m_id; }
    int macroIndex() const override { return m_macroIndex; }
    void setMacroIndex(int macroIndex) override;
    int modelIndex() const override { return m_modelIndex; }
    void setModelIndex(int modelIndex) override;

private:
    const std::uint64_t m_id;
    int m_macroIndex = -1;
    int m_modelIndex = -1;
};

} // namespace OrvennaDatabase
