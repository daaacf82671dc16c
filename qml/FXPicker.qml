import QtQuick 2.15
import Tervane.Components 2.0

// Picks effect slots to copy an effect to.
Dialog {
    id: picker

    property var selectedEffects: []
    property var excludedEffects: []
    property var excludedEffectTypes: []
    property var _startSelection: []
    property bool _okUsed: false

    signal effectsSelected(var effects)
    signal effectPicked(var effect)
    signal effectRemoved(var effect)

    readonly property bool selectionChanged: {
        if (selectedEffects.length !== _startSelection.length)
            return true
        return selectedEffects.some(function(effect) { return _startSelection.indexOf(effect) < 0 })
    }

    title: qsTr("Pick Slots") + phrase.isTranslatable

    function isExcluded(effect) {
        return !effect || excludedEffects.indexOf(effect) >= 0 || excludedEffectTypes.indexOf(effect.type) >= 0
    }

    function toggle(effect) {
        if (isExcluded(effect))
            return
        const selection = selectedEffects.slice()
        const at = selection.indexOf(effect)
        if (at >= 0) {
            selection.splice(at, 1)
            selectedEffects = selection
            effectRemoved(effect)
        } else {
            selection.push(effect)
            selectedEffects = selection
            effectPicked(effect)
        }
    }

    function accept() {
        if (!okButton.enabled)
            return
        _okUsed = true
        effectsSelected(selectedEffects)
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Activating) {
            _startSelection = selectedEffects.slice()
            _okUsed = false
        } else if (viewStatus === ViewStatus.Inactivating) {
            selectedEffects = []
            excludedEffects = []
        }
    }

    Text {
        id: heading
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: metrics.marginLarge
        text: picker.title
        color: colors.lightText
        font.pixelSize: metrics.fontSizeLarge
    }

    FXSlotGrid {
        objectName: "slotGrid"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: okButton.top
        anchors.margins: metrics.marginLarge
        tilesEnabled: false
        isDimmed: function(effect) { return picker.isExcluded(effect) }
        coverText: function(effect, index) {
            return picker.selectedEffects.indexOf(effect) >= 0
                ? qsTr("Copy to Rack Slot %1").arg(index + 1) + phrase.isTranslatable : ""
        }
        onSlotClicked: effect => picker.toggle(effect)
    }

    ColorButton {
        id: okButton
        objectName: "okButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginLarge
        width: metrics.stripWidth
        height: metrics.controlSizeLarge
        text: qsTr("OK") + phrase.isTranslatable
        iconSource: "img/common/checkmark"
        color: colors.darkGreen
        enabled: picker.selectionChanged && !picker._okUsed
        onClicked: picker.accept()
    }
}
