import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import "javascript/EffectFunctions.js" as EffectFunctions

// An open effect slot: its parameter panel and the slot's copy, clear, safe and tempo actions.
View {
    id: fxView

    property var effectObject: null
    property string source: ""
    // What the panel edits; set with the panel once the slot's type and parameters agree.
    property var panelEffect: null
    readonly property var effect: effectObject ? effectObject.currentEffect : null
    readonly property var _receiver: effectObject ? effectObject.audioReceiver : null
    readonly property bool isStereo: _receiver !== null && _receiver.leftSocket.isRouted
                                     && _receiver.rightSocket.isRouted
    readonly property bool _joinsGlobalTempo: effect !== null && effect.globalTapTempoEnabled === true
    property var picker: null
    property alias panel: panelLoader.item

    viewMode: ViewMode.FullScreen
    title: effect ? effectObject.name : ""
    subtitle: effect ? effectObject.groupName : ""
    titleColor: colors.fxMenu

    topBarActions: [
        Action {
            objectName: "copyAction"
            text: qsTr("Copy") + phrase.isTranslatable
            iconSource: "img/common/copy"
            onTriggered: fxView.openCopyPicker()
        },
        Action {
            objectName: "presetsAction"
            text: qsTr("Presets") + phrase.isTranslatable
            iconSource: "img/common/presets"
            enabled: false
        },
        Action {
            objectName: "clearAction"
            text: qsTr("Clear") + phrase.isTranslatable
            iconSource: "img/common/flatten"
            onTriggered: {
                if (fxView.effectObject)
                    fxView.effectObject.reset()
            }
        },
        Action {
            objectName: "safeAction"
            readonly property bool safe: fxView.effectObject !== null && fxView.effectObject.safeEnabled
            text: safe ? qsTr("Safe On") + phrase.isTranslatable : qsTr("Safe Off") + phrase.isTranslatable
            iconSource: safe ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightEnabled: safe
            highlightColor: colors.safe
            onTriggered: {
                if (fxView.effectObject)
                    fxView.effectObject.safeEnabled = !safe
            }
        },
        Action {
            objectName: "globalTempoAction"
            text: qsTr("Join Glob Tempo") + phrase.isTranslatable
            iconSource: "img/fx/globaltap"
            enabled: fxView.effect !== null && fxView.effect.globalTapTempoEnabled !== undefined
            highlightEnabled: fxView._joinsGlobalTempo
            highlightColor: fxView.titleColor
            onTriggered: fxView.effect.globalTapTempoEnabled = !fxView._joinsGlobalTempo
        }
    ]

    onEffectChanged: {
        if (effect === null && effectObject !== null)
            Qt.callLater(_closeSelf)
        Qt.callLater(_settlePanel)
    }
    Connections {
        target: fxView.effectObject
        function onTypeChanged() { Qt.callLater(fxView._settlePanel) }
    }

    function _settlePanel() {
        panelEffect = null
        source = effectObject && effect ? EffectFunctions.effectViewForType(effectObject.type) : ""
        panelEffect = effect
    }
    onViewStatusChanged: _followAnalysers()
    Component.onDestruction: _setAnalysers(null, null)

    function _closeSelf() {
        if (effect === null && (viewStatus === ViewStatus.Active || viewStatus === ViewStatus.Overlapped))
            viewStack.closeView(fxView)
    }

    function _routedSender(socket) {
        return socket.isRouted ? socket.senderSocket : null
    }

    function _setAnalysers(left, right) {
        if (uiModel.spectrumAnalyzerLeft)
            uiModel.spectrumAnalyzerLeft.source = left
        if (uiModel.spectrumAnalyzerRight)
            uiModel.spectrumAnalyzerRight.source = right
    }

    function _followAnalysers() {
        if (viewStatus === ViewStatus.Active && _receiver)
            _setAnalysers(_routedSender(_receiver.leftSocket), _routedSender(_receiver.rightSocket))
        else if (viewStatus === ViewStatus.Inactivating)
            _setAnalysers(null, null)
    }

    function openCopyPicker() {
        picker = viewStack.openView("qrc:/FXPicker.qml", "FXPicker", {
            selectedEffects: [],
            excludedEffects: [effectObject],
            excludedEffectTypes: []
        }, false)
        if (picker)
            picker.effectsSelected.connect(_copyTo)
    }

    function _copyTo(effects) {
        const source = effectObject
        const used = picker
        picker = null
        used.effectsSelected.disconnect(_copyTo)
        let failed = false
        effects.forEach(function(effect) {
            if (!effect.copyFrom(source))
                failed = true
        })
        viewStack.closeView(used)
        if (failed) {
            viewStack.openView(copyError, "Copy Error", {}, false)
        }
    }

    Component {
        id: copyError
        ConfirmDialog {
            objectName: "copyErrorDialog"
            title: qsTr("Copy Error") + phrase.isTranslatable
            text: qsTr("Not enough effect slots to complete copy") + phrase.isTranslatable
            okText: qsTr("OK") + phrase.isTranslatable
            showCancelButton: false
        }
    }

    Loader {
        id: panelLoader
        objectName: "panelLoader"
        anchors.fill: parent
        sourceComponent: fxView.source !== "" ? Qt.createComponent("qrc:/" + fxView.source) : null
        onLoaded: item.frame = fxView
    }
}
