/*
 * Stores the volume's description, which nothing here changes afterwards.
 */
#include "app/services/UserStorage.h"

UserStorage::UserStorage(Description description, QObject *parent)
    : QObject(parent), m_description(std::move(description))
{}
