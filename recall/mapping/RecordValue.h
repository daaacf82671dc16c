#pragma once

#include "model/ModelTypes.h"
#include "model/blocks/AutomixerTypes.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/copy/ICopyableControlGroupChannel.h"

#include <QByteArray>

#include <chrono>
#include <string>
#include <type_traits>

class QObject;

namespace Orvenna::Core {

// The stored values an enumeration accepts; a stored number outside them is not recalled.
template <typename T> struct EnumerationRange;

template <> struct EnumerationRange<AutomixerMode>
{
    static constexpr int minimum = MixerOff;
    static constexpr int maximum = MixerB;
};

template <> struct EnumerationRange<EqDynamicsOrder>
{
    static constexpr int minimum = EqualiserFirst;
    static constexpr int maximum = DynamicsFirst;
};

template <> struct EnumerationRange<ChannelMode>
{
    static constexpr int minimum = Mono;
    static constexpr int maximum = LRM;
};

template <> struct EnumerationRange<EqualiserBandDynamicsMode>
{
    static constexpr int minimum = Over;
    static constexpr int maximum = Under;
};

template <> struct EnumerationRange<OrvennaCore::SoloBusType>
{
    static constexpr int minimum = OrvennaCore::FirstSoloBus;
    static constexpr int maximum = OrvennaCore::BothSoloBuses;
};

template <> struct EnumerationRange<OrvennaCore::BusMode>
{
    static constexpr int minimum = OrvennaCore::AuxBusMode;
    static constexpr int maximum = OrvennaCore::MatrixBusMode;
};

template <> struct EnumerationRange<OrvennaCore::ChannelBusSendPosition>
{
    static constexpr int minimum = OrvennaCore::PostFade;
    static constexpr int maximum = OrvennaCore::PreMute;
};

template <> struct EnumerationRange<OrvennaCore::ControlGroupControlMode>
{
    static constexpr int minimum = OrvennaCore::ControlGroup;
    static constexpr int maximum = OrvennaCore::MuteGroup;
};

namespace Detail {

template <typename T> struct IsDuration : std::false_type
{
};

template <typename Rep, typename Period>
struct IsDuration<std::chrono::duration<Rep, Period>> : std::true_type
{
};

template <typename T, typename = void> struct HasEnumerationRange : std::false_type
{
};

template <typename T>
struct HasEnumerationRange<T, std::void_t<decltype(EnumerationRange<T>::minimum)>> : std::true_type
{
};

template <typename T> struct MemberArgument;

template <typename Class, typename Argument> struct MemberArgument<void (Class::*)(Argument)>
{
    using type = std::decay_t<Argument>;
};

} // namespace Detail

// The value type a record or entity setter takes.
template <typename Setter> using SetterValue = typename Detail::MemberArgument<Setter>::type;

// Between an entity's value type and the stored column's type.
template <typename To, typename From> To convertValue(const From &value)
{
    if constexpr (std::is_same_v<To, From>)
        return value;
    else if constexpr (Detail::IsDuration<To>::value)
        return To(static_cast<typename To::rep>(value));
    else if constexpr (Detail::IsDuration<From>::value)
        return static_cast<To>(value.count());
    // Byte strings keep their zero bytes both ways.
    else if constexpr (std::is_same_v<To, std::string> && std::is_same_v<From, QByteArray>)
        return value.toStdString();
    else if constexpr (std::is_same_v<To, QByteArray> && std::is_same_v<From, std::string>)
        return QByteArray(value.data(), int(value.size()));
    else
        return static_cast<To>(value);
}

// A stored value as the entity's type; false for an enumeration value outside its range.
template <typename To, typename From> bool recallableValue(const From &stored, To &value)
{
    if constexpr (Detail::HasEnumerationRange<To>::value) {
        const auto number = static_cast<long long>(stored);
        if (number < EnumerationRange<To>::minimum || number > EnumerationRange<To>::maximum)
            return false;
    }
    value = convertValue<To>(stored);
    return true;
}

// Logs a stored value that was not recalled.
void warnNotRecallable(const QObject *entity, const char *field, long long stored);

} // namespace Orvenna::Core
