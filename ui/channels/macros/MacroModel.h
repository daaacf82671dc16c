/*
 * Declares a list model that QML can both show and edit. The invokable methods change the list,
 * while a few private helpers hold the checks and row notifications they share, so a new way of
 * inserting should go through acceptable and insertAt too.
 */
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QUrl>

namespace UserInterface {

class Macro;

// An ordered list of macros: the session's placed macros, or a plain list QML fills.
// No two macros share a macro index.
class MacroModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        // Starting above Qt::UserRole keeps these values clear of Qt's built-in roles.
        NameRole = Qt::UserRole + 1,
        MacroIndexRole,
        IconUrlRole,
        ColorRole,
    };

    explicit MacroModel(QObject *parent = nullptr);

    Q_INVOKABLE int count() const { return m_macros.size(); }
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE UserInterface::Macro *itemAt(int index) const;
    Q_INVOKABLE UserInterface::Macro *itemAtMacroIndex(int macroIndex) const;
    Q_INVOKABLE bool contains(int macroIndex) const;

    Q_INVOKABLE void addMacro(UserInterface::Macro *macro);
    // On false the macro stays with the caller. Once accepted, it is deleted by removeMacro or
    // clear, whatever its parent.
    Q_INVOKABLE bool insertMacro(UserInterface::Macro *macro, int index);
    Q_INVOKABLE bool insertMacro(const QString &name, int macroIndex, const QUrl &iconUrl,
                                 const QColor &color, int index);
    Q_INVOKABLE bool removeMacro(UserInterface::Macro *macro);
    Q_INVOKABLE bool removeMacroAt(int index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void swapMacros(int firstIndex, int secondIndex);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool acceptable(const Macro *macro, const char *operation) const;
    void insertAt(Macro *macro, int index);
    // Writes each macro's row into its model index, which reaches the core for macros with a live
    // core macro.
    void renumber();

    // Holds no null entries, because acceptable refuses them; the loops dereference without a
    // check on that ground.
    QList<Macro *> m_macros;
};

} // namespace UserInterface
