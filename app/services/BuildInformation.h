#pragma once

#include <QString>

// Texts fixed when the program is built; the date and author keep "_" for every blank.
struct BuildInformation
{
    QString version;
    QString hash;
    QString branch;
    QString date;
    QString author;
    QString count;

    // The texts taken from git when the build was configured.
    static BuildInformation compiled();
};
