#pragma once

#include <cstdint>

namespace Orvenna::Worksurface {

// What a section reports about itself, shown to QML by the section's information model.
class ISectionInfo
{
public:
    virtual ~ISectionInfo() = default;
    virtual void updateInfo(uint8_t version, int8_t temperature) = 0;
    virtual void setUpdating(bool updating) = 0;
    virtual void setUpdateProgress(uint8_t progress) = 0;
};

class ISectionInfoProvider
{
public:
    virtual ~ISectionInfoProvider() = default;
    virtual ISectionInfo *getForSection(uint8_t sectionIndex) = 0;
};

} // namespace Orvenna::Worksurface
