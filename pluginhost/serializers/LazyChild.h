#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <memory>

namespace Orvenna::Core {

// A child serializer made over a copy of its object on the first request at which the value
// holds an object, and kept from then on; any other value answers null and is asked again.
template <typename Child> class LazyChild
{
public:
    template <typename... Arguments> Child *get(const QJsonValue &value, const Arguments &...arguments) const
    {
        if (!m_child && value.isObject())
            m_child = std::make_unique<Child>(value.toObject(), arguments...);
        return m_child.get();
    }

private:
    mutable std::unique_ptr<Child> m_child;
};

// The children over the objects of a JSON array, each made on request and kept under its
// position; a position past the end or one that holds no object answers null.
template <typename Child> class LazyChildList
{
public:
    template <typename... Arguments>
    Child *get(const QJsonValue &array, int index, const Arguments &...arguments) const
    {
        if (const auto made = m_children.find(index); made != m_children.end())
            return made->second.get();
        if (index < 0 || !array.isArray())
            return nullptr;
        const QJsonArray elements = array.toArray();
        if (index >= elements.size() || !elements.at(index).isObject())
            return nullptr;
        auto child = std::make_unique<Child>(elements.at(index).toObject(), arguments...);
        return m_children.emplace(index, std::move(child)).first->second.get();
    }

    // The array's length; 0 for anything else.
    static int count(const QJsonValue &array) { return array.isArray() ? array.toArray().size() : 0; }

private:
    mutable std::map<int, std::unique_ptr<Child>> m_children;
};

} // namespace Orvenna::Core
