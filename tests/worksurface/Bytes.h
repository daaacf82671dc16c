/*
 * Builds a QByteArray from int literals, keeping the low eight bits of each.
 */
#pragma once

#include <QByteArray>

#include <initializer_list>

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}
