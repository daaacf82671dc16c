/*
 * Stores the fixed texts of one message and lets its acknowledged flag go from false to true, with
 * no way back.
 */
#include "ui/io/notifications/Notification.h"

namespace Orvenna::UI {

Notification::Notification(Type type, QString title, QString description, QString detail, QObject *parent)
    : QObject(parent), m_type(type), m_title(std::move(title)), m_description(std::move(description)),
      m_detail(std::move(detail))
{}

void Notification::acknowledge()
{
    m_acknowledged = true;
    emit acknowledgedChanged();
}

} // namespace Orvenna::UI
