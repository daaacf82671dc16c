#pragma once

#include "ui/channels/scopes/ChannelCopyScope.h"

#include "model/copy/ChannelCopyProperties.h"

#include <QAbstractListModel>
#include <QVariantList>

#include <array>

namespace Orvenna::UI {

// The 20 copy scopes, one row each in the order of their numbers, with the rules of which are
// offered, preselected and excluded, and the translation of a selection into a copy record.
class ChannelCopyScopeModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool scopeSelected READ scopeSelected NOTIFY scopeSelectedChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY allSelectedChanged)
    Q_PROPERTY(QVariantList excludedFromSelectAll READ excludedFromSelectAll WRITE setExcludedFromSelectAll
                   NOTIFY excludedFromSelectAllChanged)
    Q_PROPERTY(QVariantList excludedFromDefault READ excludedFromDefault WRITE setExcludedFromDefault NOTIFY
                   excludedFromDefaultChanged)
    Q_PROPERTY(
        QVariantList allowedScopes READ allowedScopes WRITE setAllowedScopes NOTIFY allowedScopesChanged)
    Q_PROPERTY(
        QVariantList excludedScopes READ excludedScopes WRITE setExcludedScopes NOTIFY excludedScopesChanged)

public:
    static constexpr int ScopeRole = Qt::UserRole + 1;

    explicit ChannelCopyScopeModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool scopeSelected() const;
    bool allSelected() const;
    QVariantList excludedFromSelectAll() const { return m_excludedFromSelectAll; }
    void setExcludedFromSelectAll(const QVariantList &scopes);
    QVariantList excludedFromDefault() const { return m_excludedFromDefault; }
    void setExcludedFromDefault(const QVariantList &scopes);
    QVariantList allowedScopes() const { return m_allowedScopes; }
    void setAllowedScopes(const QVariantList &scopes);
    QVariantList excludedScopes() const { return m_excludedScopes; }
    void setExcludedScopes(const QVariantList &scopes);

    // Null outside 0 .. 19.
    Q_INVOKABLE Orvenna::UI::ChannelCopyScope *scope(int scopeType) const;
    Q_INVOKABLE Orvenna::UI::ChannelCopyScope *itemAt(int index) const;
    // Selects every offered scope but those excluded from it, or clears them all when one is selected.
    Q_INVOKABLE void toggleSelectAll();

    // What of the source's own record the selection copies.
    Orvenna::Core::ChannelCopyProperties
    maskCopyProperties(const Orvenna::Core::ChannelCopyProperties &source) const;

signals:
    void scopeSelectedChanged();
    void allSelectedChanged();
    void excludedFromSelectAllChanged();
    void excludedFromDefaultChanged();
    void allowedScopesChanged();
    void excludedScopesChanged();

private:
    // Selected and not excluded.
    bool copies(ChannelCopyScope::Scope scope) const;
    void deselectAllowedIn(const QVariantList &scopes);
    void applyAllowedScopes();
    void applyExcludedScopes();

    std::array<ChannelCopyScope *, ChannelCopyScope::ScopeCount> m_scopes{};
    QVariantList m_excludedFromSelectAll;
    QVariantList m_excludedFromDefault;
    QVariantList m_allowedScopes;
    QVariantList m_excludedScopes;
};

} // namespace Orvenna::UI
