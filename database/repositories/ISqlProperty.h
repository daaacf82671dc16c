#pragma once

namespace Orvenna {
namespace Database {

// One stored value of a record: its live value and, for most columns, its saved twin.
// Callers hold the record's value lock around every operation.
class ISqlProperty
{
public:
    virtual ~ISqlProperty() = default;

    // The live value becomes the saved one; true when it changed.
    virtual bool revert() = 0;
    // The saved value becomes the live one; true when it changed.
    virtual bool save() = 0;
    // From now on every write of the live value also writes the saved value.
    virtual void setSavedFollowsValue() = 0;
    virtual bool isModified() const = 0;
};

} // namespace Database
} // namespace Orvenna
