#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace OrvennaCore {
class IMacro;
}

namespace UserInterface {

// One macro of the macro bar. A core-backed macro reads its macro index and model index from the
// stored core macro; a value macro keeps them itself.
class Macro : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int macroIndex READ macroIndex WRITE setMacroIndex NOTIFY macroIndexChanged)
    Q_PROPERTY(QUrl iconUrl READ iconUrl WRITE setIconUrl NOTIFY iconUrlChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    Macro(OrvennaCore::IMacro *macro, QObject *parent);
    Macro(const QString &name, int macroIndex, const QUrl &iconUrl, const QColor &color, QObject *parent);

    QString name() const { return m_name; }
    void setName(const QString &name);
    int macroIndex() const;
    void setMacroIndex(int macroIndex);
    QUrl iconUrl() const { return m_iconUrl; }
    void setIconUrl(const QUrl &iconUrl);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    int modelIndex() const;
    void setModelIndex(int modelIndex);

signals:
    void nameChanged();
    void macroIndexChanged();
    void iconUrlChanged();
    void colorChanged();
    void modelIndexChanged();

private:
    QPointer<OrvennaCore::IMacro> m_macro;
    const bool m_coreBacked;
    QString m_name;
    int m_macroIndex;
    QUrl m_iconUrl;
    QColor m_color;
    int m_modelIndex = -1;
};

} // namespace UserInterface
