import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// What a snapshot recall loads, console-wide: green blocks are recalled, grey ones are not.
View {
    id: view

    readonly property var _scope: uiModel.session.globalScope
    readonly property bool allScopesEnabled: _scope !== null && channelControls.allSafesEnabled
                                             && _scope.effectsScopeEnabled && _scope.graphicEqScopeEnabled
                                             && _scope.matrixScopeEnabled && !_scope.controlGroupNameEnabled
                                             && !_scope.crossfadesEnabled && !_scope.automixerScopeEnabled

    function enableAllScopes(enable) {
        if (!_scope)
            return
        channelControls.enableAllSafes(enable)
        _scope.effectsScopeEnabled = enable
        _scope.graphicEqScopeEnabled = enable
        _scope.matrixScopeEnabled = enable
        _scope.controlGroupNameEnabled = !enable
        _scope.crossfadesEnabled = !enable
        _scope.automixerScopeEnabled = !enable
    }

    title: qsTr("Global Scope Setup") + phrase.isTranslatable
    titleColor: colors.darkGreen
    viewMode: ViewMode.FullScreen

    topBarActions: [
        Action {
            objectName: "allScopesAction"
            text: view.allScopesEnabled ? qsTr("Enable All") + phrase.isTranslatable
                                        : qsTr("Disable All") + phrase.isTranslatable
            iconSource: view.allScopesEnabled ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightColor: colors.darkGreen
            highlightEnabled: view.allScopesEnabled
            onTriggered: view.enableAllScopes(!view.allScopesEnabled)
        }
    ]

    // A console-wide flag; locked (grey) while the part is not recalled.
    component ScopeToggle: SafeBlock {
        width: metrics.stripWidth
        height: metrics.controlSizeExtraLarge
        showPadlock: false
        safeEnabledBlockColor: colors.mediumGrey
        safeDisabledBlockColor: colors.darkGreen
    }

    CommonText {
        id: heading

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        height: metrics.stripBlockHeightSmall
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: metrics.fontSizeLarge
        text: qsTr("Tap blocks to toggle Recall Scope") + phrase.isTranslatable
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: metrics.marginLarge
        spacing: metrics.stripBlockSpacing * 2

        ScopeToggle {
            objectName: "automixerScope"
            text: qsTr("AMM\nMasters") + phrase.isTranslatable
            locked: view._scope !== null && !view._scope.automixerScopeEnabled
            onClicked: view._scope.automixerScopeEnabled = !view._scope.automixerScopeEnabled
        }
        ScopeToggle {
            objectName: "crossfadesScope"
            text: qsTr("Crossfades") + phrase.isTranslatable
            locked: view._scope !== null && !view._scope.crossfadesEnabled
            onClicked: view._scope.crossfadesEnabled = !view._scope.crossfadesEnabled
        }
        ScopeToggle {
            objectName: "effectsScope"
            text: qsTr("FX Rack") + phrase.isTranslatable
            locked: view._scope !== null && view._scope.effectsScopeEnabled
            onClicked: view._scope.effectsScopeEnabled = !view._scope.effectsScopeEnabled
        }
        ScopeToggle {
            objectName: "graphicEqScope"
            text: qsTr("GEQs") + phrase.isTranslatable
            locked: view._scope !== null && view._scope.graphicEqScopeEnabled
            onClicked: view._scope.graphicEqScopeEnabled = !view._scope.graphicEqScopeEnabled
        }
        ScopeToggle {
            objectName: "matrixScope"
            text: qsTr("Matrix") + phrase.isTranslatable
            locked: view._scope !== null && view._scope.matrixScopeEnabled
            onClicked: view._scope.matrixScopeEnabled = !view._scope.matrixScopeEnabled
        }
    }

    SafeControls {
        id: channelControls

        objectName: "safeControls"
        anchors.left: parent.left
        anchors.leftMargin: metrics.stripWidth / 2
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.topMargin: metrics.controlSizeExtraLarge
        anchors.bottom: parent.bottom
        channelType: Orvenna.StripTypeAll
        safeObject: view._scope ? view._scope.globalChannelScope : null
        socketProperties: view._scope ? view._scope.socketPropertiesScope : null
        safeEnabledBlockColor: colors.mediumGrey
        safeDisabledBlockColor: colors.darkGreen
        showPadlocks: false
        separateCGChannelName: true
        cgChannelNameSafeEnabled: view._scope !== null && !view._scope.controlGroupNameEnabled
        onCgChannelNameControlClicked: view._scope.controlGroupNameEnabled = !view._scope.controlGroupNameEnabled
    }
}
