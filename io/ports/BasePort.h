#pragma once

#include <QString>

#include <utility>

namespace Orvenna::Core {

// What every port keeps of itself: its type, number and name.
template <typename PortInterface> class BasePort : public PortInterface
{
public:
    BasePort(int portType, quint16 number, QString name)
        : m_portType(portType), m_number(number), m_name(std::move(name))
    {}

    QString name() const override { return m_name; }
    int portType() const override { return m_portType; }
    quint16 number() const override { return m_number; }

private:
    const int m_portType;
    const quint16 m_number;
    const QString m_name;
};

} // namespace Orvenna::Core
