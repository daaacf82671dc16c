/*
 * Holds the copy scopes, decides which can be selected and turns the selection into a mask over a
 * source's copy record. Four lists steer it: the allowed list enables scopes and preselects them,
 * the default and select-all lists hold some back, and the excluded list masks scopes while
 * keeping their stored selection. Scopes start enabled but unselected, and a setter acts only when
 * its list differs from the current one. Scope changes are relayed as the model's two selection
 * signals.
 */
#include "ui/channels/scopes/ChannelCopyScopeModel.h"

namespace Orvenna::UI {

namespace {

using Scope = ChannelCopyScope::Scope;

bool listsScope(const QVariantList &scopes, int scope)
{
    for (const QVariant &entry : scopes) {
        bool isNumber = false;
        // toInt() gives 0 for an entry that is no number, and 0 is ChannelName, so a match also
        // needs the flag; it is tested second because the call sets it.
        if (entry.toInt(&isNumber) == scope && isNumber)
            return true;
    }
    return false;
}

QVariantList everyScope()
{
    QVariantList scopes;
    for (int scope = 0; scope < ChannelCopyScope::ScopeCount; ++scope)
        scopes.append(scope);
    return scopes;
}

} // namespace

ChannelCopyScopeModel::ChannelCopyScopeModel(QObject *parent)
    : QAbstractListModel(parent), m_allowedScopes(everyScope())
{
    // The order here is free, since each scope is stored under its own number: row 0 is
    // ChannelName although "Mono/Stereo & AMM" comes first. All twenty must appear, as a gap would
    // leave a null in m_scopes, which the loops below dereference.
    const std::pair<const char *, Scope> scopes[] = {
        {"Mono/Stereo & AMM", ChannelCopyScope::ChannelStereoAndAmm},
        {"Socket Properties", ChannelCopyScope::InputSocketProperties},
        {"Input Route", ChannelCopyScope::InputRoute},
        {"Bus Mode", ChannelCopyScope::ChannelBusMode},
        {"CG Members", ChannelCopyScope::ControlGroupMembers},
        {"Channel Name", ChannelCopyScope::ChannelName},
        {"Filters", ChannelCopyScope::Filters},
        {"Balance & Width", ChannelCopyScope::InputWidthAndBalance},
        {"Trim & Polarity", ChannelCopyScope::InputTrimAndPolarity},
        {"Delay", ChannelCopyScope::InputDelay},
        {"Valvix", ChannelCopyScope::Valvix},
        {"Equaliser", ChannelCopyScope::Equaliser},
        {"Dynamics 1", ChannelCopyScope::Dynamics1},
        {"Dynamics 2", ChannelCopyScope::Dynamics2},
        {"Aux Sends", ChannelCopyScope::AuxSends},
        {"Group Assigns", ChannelCopyScope::GroupAssigns},
        {"Mute", ChannelCopyScope::ChannelMute},
        {"Fader", ChannelCopyScope::ChannelGain},
        {"Pan", ChannelCopyScope::Pan},
        {"LCR Blend / LRM Gain", ChannelCopyScope::LcrBlend},
    };
    for (const auto &[name, type] : scopes) {
        auto *scope = new ChannelCopyScope(QString::fromLatin1(name), this);
        connect(scope, &ChannelCopyScope::selectedChanged, this,
                &ChannelCopyScopeModel::scopeSelectedChanged);
        connect(scope, &ChannelCopyScope::selectedChanged, this, &ChannelCopyScopeModel::allSelectedChanged);
        m_scopes[type] = scope;
    }
}

int ChannelCopyScopeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelCopyScope::ScopeCount;
}

QVariant ChannelCopyScopeModel::data(const QModelIndex &index, int role) const
{
    ChannelCopyScope *scope = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!scope || role != ScopeRole)
        return {};
    return QVariant::fromValue(scope);
}

QHash<int, QByteArray> ChannelCopyScopeModel::roleNames() const
{
    return {{ScopeRole, "modelData"}};
}

bool ChannelCopyScopeModel::scopeSelected() const
{
    for (const ChannelCopyScope *scope : m_scopes) {
        if (scope->selected())
            return true;
    }
    return false;
}

bool ChannelCopyScopeModel::allSelected() const
{
    for (int type = 0; type < ChannelCopyScope::ScopeCount; ++type) {
        const ChannelCopyScope *scope = m_scopes[type];
        // Scopes that are disabled or held back from select-all don't count, so with every scope
        // disabled the result is true.
        if (scope->scopeEnabled() && !listsScope(m_excludedFromSelectAll, type) && !scope->selected())
            return false;
    }
    return true;
}

void ChannelCopyScopeModel::setExcludedFromSelectAll(const QVariantList &scopes)
{
    if (scopes == m_excludedFromSelectAll)
        return;
    m_excludedFromSelectAll = scopes;
    emit excludedFromSelectAllChanged();
    // Deselects the listed scopes at once; scopes dropped from the list are not selected again.
    deselectAllowedIn(scopes);
}

void ChannelCopyScopeModel::setExcludedFromDefault(const QVariantList &scopes)
{
    if (scopes == m_excludedFromDefault)
        return;
    m_excludedFromDefault = scopes;
    emit excludedFromDefaultChanged();
    deselectAllowedIn(scopes);
}

void ChannelCopyScopeModel::setAllowedScopes(const QVariantList &scopes)
{
    // Every scope is allowed from the start, so assigning the full list first changes nothing and
    // preselects nothing.
    if (scopes == m_allowedScopes)
        return;
    m_allowedScopes = scopes;
    emit allowedScopesChanged();
    applyAllowedScopes();
}

void ChannelCopyScopeModel::setExcludedScopes(const QVariantList &scopes)
{
    if (scopes == m_excludedScopes)
        return;
    m_excludedScopes = scopes;
    emit excludedScopesChanged();
    applyExcludedScopes();
}

ChannelCopyScope *ChannelCopyScopeModel::scope(int scopeType) const
{
    if (scopeType < 0 || scopeType >= ChannelCopyScope::ScopeCount)
        return nullptr;
    return m_scopes[scopeType];
}

ChannelCopyScope *ChannelCopyScopeModel::itemAt(int index) const
{
    return scope(index);
}

void ChannelCopyScopeModel::toggleSelectAll()
{
    bool anySelected = false;
    // One eligible selected scope turns the toggle into a clear: with only Valvix (9) selected,
    // everything enabled is deselected, and a second call selects the enabled scopes except the
    // held-back ones, which end up deselected either way.
    for (int type = 0; type < ChannelCopyScope::ScopeCount && !anySelected; ++type) {
        const ChannelCopyScope *scope = m_scopes[type];
        anySelected =
            scope->selected() && scope->scopeEnabled() && !listsScope(m_excludedFromSelectAll, type);
    }
    {
        // One allSelectedChanged for the whole toggle.
        const QSignalBlocker blocker(this);
        for (int type = 0; type < ChannelCopyScope::ScopeCount; ++type) {
            ChannelCopyScope *scope = m_scopes[type];
            // The scopes still emit their own signals here; only the model's relays are silent.
            if (scope->scopeEnabled())
                scope->setSelected(!anySelected && !listsScope(m_excludedFromSelectAll, type));
        }
    }
    // Sent by hand once the blocker is gone, even when no scope changed.
    emit scopeSelectedChanged();
    emit allSelectedChanged();
}

bool ChannelCopyScopeModel::copies(Scope scope) const
{
    return m_scopes[scope]->selected();
}

Orvenna::Core::ChannelCopyProperties
ChannelCopyScopeModel::maskCopyProperties(const Orvenna::Core::ChannelCopyProperties &source) const
{
    using namespace Orvenna::Core;
    // copies() is false for an excluded scope, so exclusion keeps a part out of the record even
    // while its stored selection stays set.
    const bool trimAndPolarity = copies(ChannelCopyScope::InputTrimAndPolarity);
    const bool delay = copies(ChannelCopyScope::InputDelay);
    const bool widthAndBalance = copies(ChannelCopyScope::InputWidthAndBalance);
    const bool valvix = copies(ChannelCopyScope::Valvix);
    const CopyFlagGroup7 &input = source.inputFlags;
    const CopyFlagGroup2 &panner = source.pannerFlags;
    const CopyFlagGroup5 &sends = source.busSendFlags;
    const CopyFlagGroup2 &receiver = source.inputReceiverFlags;

    ChannelCopyProperties masked;
    // Values go in by position, and the fifth is false whatever is selected. With only InputDelay
    // selected and both delay flags set in the source, the result is {0, 0, 1, 1, 0, 0, 0}.
    masked.inputFlags = {trimAndPolarity && input.at(InputTrimFlag),
                         trimAndPolarity && input.at(InputPolarityFlag),
                         delay && input.at(InputDelayFlag),
                         delay && input.at(InputDelayEnabledFlag),
                         false,
                         widthAndBalance && input.at(InputWidthFlag),
                         widthAndBalance && input.at(InputBalanceFlag)};
    masked.valvixFlags = {valvix && source.valvixFlags.at(ValvixEnabledFlag),
                          valvix && source.valvixFlags.at(ValvixBiasFlag),
                          valvix && source.valvixFlags.at(ValvixDriveFlag)};
    // One set flag anywhere in the source's group is enough to copy the equaliser; filters and
    // both dynamics work the same way.
    masked.equaliser = {copies(ChannelCopyScope::Equaliser) && source.equaliser.any()};
    masked.filters = {copies(ChannelCopyScope::Filters) && source.filters.any()};
    masked.multibandDynamics = {copies(ChannelCopyScope::Dynamics1) && source.multibandDynamics.any()};
    masked.keyedDynamics = {copies(ChannelCopyScope::Dynamics2) && source.keyedDynamics.any()};
    // Pan follows the selection alone, while the LCR scope also needs the source to have its
    // balance or its LCR flag.
    masked.pannerFlags = {copies(ChannelCopyScope::Pan),
                          copies(ChannelCopyScope::LcrBlend) &&
                              (panner.at(PannerBalanceFlag) || panner.at(PannerLcrFlag))};
    // The last three pass through from the source whatever is selected; only the first two depend
    // on scopes.
    masked.busSendFlags = {copies(ChannelCopyScope::AuxSends) && sends.at(AuxSendsFlag),
                           copies(ChannelCopyScope::GroupAssigns) && sends.at(GroupAssignsFlag),
                           sends.at(SendEnabledFlag), sends.at(SendGainFlag), sends.at(SendPositionFlag)};
    masked.controlGroupMembers = {copies(ChannelCopyScope::ControlGroupMembers) &&
                                  source.controlGroupMembers.any()};
    masked.inputReceiverFlags = {copies(ChannelCopyScope::InputRoute) && receiver.at(InputRouteFlag),
                                 copies(ChannelCopyScope::InputSocketProperties) &&
                                     receiver.at(InputSocketPropertiesFlag)};
    masked.name = copies(ChannelCopyScope::ChannelName) && source.name;
    // The stereo mode shares its scope with the automixer below, so the two can't be chosen
    // separately.
    masked.stereoMode = copies(ChannelCopyScope::ChannelStereoAndAmm) && source.stereoMode;
    masked.faderGain = copies(ChannelCopyScope::ChannelGain) && source.faderGain;
    masked.mute = copies(ChannelCopyScope::ChannelMute) && source.mute;
    masked.eqDynamicsOrder = false;
    masked.busMode = copies(ChannelCopyScope::ChannelBusMode) && source.busMode;
    masked.automixer = copies(ChannelCopyScope::ChannelStereoAndAmm) && source.automixer;
    return masked;
}

void ChannelCopyScopeModel::deselectAllowedIn(const QVariantList &scopes)
{
    for (int type = 0; type < ChannelCopyScope::ScopeCount; ++type) {
        ChannelCopyScope *scope = m_scopes[type];
        if (listsScope(m_allowedScopes, type) && listsScope(scopes, type) && scope->scopeEnabled())
            scope->setSelected(false);
    }
}

void ChannelCopyScopeModel::applyAllowedScopes()
{
    for (int type = 0; type < ChannelCopyScope::ScopeCount; ++type) {
        ChannelCopyScope *scope = m_scopes[type];
        if (listsScope(m_allowedScopes, type)) {
            // Enabling must come first, since setSelected() ignores a disabled scope. If the
            // allowed list becomes {9, 10} and 10 is excluded from the default, 9 is selected, 10
            // keeps its state, and the other eighteen are disabled and lose their selection.
            if (!scope->scopeEnabled())
                scope->setScopeEnabled(true);
            if (!listsScope(m_excludedFromDefault, type))
                scope->setSelected(true);
        } else if (scope->scopeEnabled()) {
            scope->setScopeEnabled(false);
        }
    }
}

void ChannelCopyScopeModel::applyExcludedScopes()
{
    beginResetModel();
    // Every exclusion is lifted before the list is applied, so a scope no longer listed becomes
    // available again. One that stays excluded is switched off and on, signalling each time.
    for (ChannelCopyScope *scope : m_scopes)
        scope->setExcluded(false);
    for (const QVariant &entry : m_excludedScopes) {
        bool isNumber = false;
        const int type = entry.toInt(&isNumber);
        // Without these checks 20 would index past the array and a non-number, read as 0, would
        // exclude ChannelName.
        if (isNumber && type >= 0 && type < ChannelCopyScope::ScopeCount)
            m_scopes[type]->setExcluded(true);
    }
    endResetModel();
}

} // namespace Orvenna::UI
