#pragma once

#include "IDataChangedNotifier.h"

namespace Orvenna {
namespace Database {

// The notifier of a record that no repository has taken yet.
class NullDataChangedNotifier : public IDataChangedNotifier
{
public:
    void notify() override {}
};

} // namespace Database
} // namespace Orvenna
