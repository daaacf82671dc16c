import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import Orvenna.Components 1.0
import Tervane.Worksurface 1.0
import "javascript/WheelEventInterpreter.js" as WheelEventInterpreter

// Picks channels and sets one crossfade time for all of them; the session menu writes it.
ChannelPicker {
    id: editor

    property color selectionColor: colors.crossfades
    property bool showStoredTimes: false
    property bool editingMultipleSnapshots: false
    // Seconds, 0 .. 60.
    property real crossfadeTime: 0
    property bool _updateValuesToModel: false
    readonly property int _pickedCount: selectionCount

    function updateSelectionToModel() {
        _updateValuesToModel = true
        _writeTime(selectedItems)
    }

    function _writeTime(channels) {
        for (let i = 0; i < channels.length; ++i)
            channels[i].crossfadeTime = crossfadeTime
    }

    function addCrossfadeSteps(steps, pressed) {
        if (_pickedCount > 0)
            crossfadeTime += steps / 10 * (pressed ? 10 : 1)
    }

    // 1.45 reads as 1.5 and becomes 2.
    function roundCrossfadeTime() {
        crossfadeTime = Math.round(crossfadeTime + 0.05)
    }

    function _wheelOn(picked, wheel) {
        if (picked)
            crossfadeTime += WheelEventInterpreter.yDelta(wheel)
    }

    function confirmCrossfades() {
        selectionDone(selectedItems.slice())
        viewStack.closeView(editor)
    }

    title: qsTr("Crossfades") + phrase.isTranslatable
    titleColor: colors.crossfades
    showOkButton: false
    excludedChannelTypes: [Orvenna.StripTypeAux, Orvenna.StripTypeGroup, Orvenna.StripTypeMaster, Orvenna.StripTypeSolo]
    pickerDelegateComponent: assignedDelegate
    unassignedDelegateComponent: unassignedDelegate

    topBarActions: [
        Action {
            objectName: "selectAllAction"
            text: qsTr("Select All") + phrase.isTranslatable
            onTriggered: editor.selectAll(Orvenna.StripTypeAll)
        },
        Action {
            objectName: "selectAllInputsAction"
            text: qsTr("Select All Inputs") + phrase.isTranslatable
            onTriggered: editor.selectAll(Orvenna.StripTypeInput)
        },
        Action {
            objectName: "resetAction"
            text: qsTr("Reset to 0s") + phrase.isTranslatable
            // The picker empties its selection while the question covers it.
            onTriggered: viewStack.openView(confirmResetComponent, "Confirm Reset", {channels: editor.selectedItems.slice()}, false)
        }
    ]

    onCrossfadeTimeChanged: {
        const limited = isNaN(crossfadeTime) ? 0 : Math.max(0, Math.min(60, crossfadeTime))
        if (limited !== crossfadeTime)
            crossfadeTime = limited
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active) {
            _updateValuesToModel = false
            crossfadeTime = 0
        }
    }

    Component {
        id: confirmResetComponent

        ConfirmDialog {
            property var channels: []

            title: qsTr("Confirm Reset") + phrase.isTranslatable
            text: qsTr("Reset cross fades on selected channels") + phrase.isTranslatable
            onOkClicked: {
                editor.crossfadeTime = 0
                editor._writeTime(channels)
            }
        }
    }

    // The picker gives the delegates their channel and flags and picks on their clicks.
    Component {
        id: assignedDelegate

        DefaultPickerDelegate {
            id: strip

            objectName: "crossfadeDelegate"
            width: metrics.stripWidth
            height: metrics.outputBlockHeight
            showLabel: picked || editor.showStoredTimes
            unit: Unit.Time
            value: picked ? editor.crossfadeTime : (channel ? channel.crossfadeTime : 0)
            labelColor: picked ? colors.crossfades : colors.lightText

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: editor._wheelOn(strip.picked, wheel)
            }
        }
    }

    Component {
        id: unassignedDelegate

        UnitLabeledUnassignedPickerDelegate {
            objectName: "crossfadeDelegate"
            width: metrics.stripWidth
            height: metrics.outputBlockHeight / 2
            showValue: picked || editor.showStoredTimes
            unit: Unit.Time
            value: picked ? editor.crossfadeTime : (channel ? channel.crossfadeTime : 0)
            highlightColor: colors.crossfades
            onWheel: editor._wheelOn(picked, wheel)
        }
    }

    Column {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: metrics.marginMedium
        spacing: metrics.marginSmall

        Text {
            objectName: "multipleSnapshotsLabel"
            visible: editor.editingMultipleSnapshots
            textFormat: Text.PlainText
            font.pixelSize: metrics.fontSizeMedium
            color: colors.crossfades
            text: qsTr("Updating Multiple Snapshots") + phrase.isTranslatable
        }

        Text {
            objectName: "editingLabel"
            visible: editor._pickedCount > 0
            textFormat: Text.PlainText
            font.pixelSize: metrics.fontSizeMedium
            color: colors.lightText
            text: {
                if (editor._pickedCount > 1)
                    return qsTr("Editing ") + editor._pickedCount + qsTr(" crossfades") + phrase.isTranslatable
                const channel = editor._pickedCount === 1 ? editor.selectedItems[0] : null
                return qsTr("Editing ") + (channel ? channel.name : "") + qsTr(" crossfade") + phrase.isTranslatable
            }
        }
    }

    ColorButton {
        objectName: "confirmButton"
        anchors.right: rotaryIndicator.left
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.controlSizeExtraExtraLarge - 10
        text: qsTr("Confirm Crossfades") + phrase.isTranslatable
        iconSource: "img/common/checkmark"
        color: colors.darkGreen
        onClicked: editor.confirmCrossfades()
    }

    RotaryIndicator {
        id: rotaryIndicator

        objectName: "crossfadeRotary"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        rotaryIndex: 5
        active: editor.viewStatus === ViewStatus.Active
        color: colors.crossfades
        primaryUnit: Unit.Time
        primaryValue: editor.crossfadeTime
        showPrimaryZeroValue: true
        primaryText: qsTr("Crossfade time") + phrase.isTranslatable
        secondaryEnabled: true
        secondaryText: qsTr("Click to round") + phrase.isTranslatable
        onPrimaryControlChanged: editor.addCrossfadeSteps(valueChange, pressed)
        onRotaryPressed: editor.roundCrossfadeTime()
    }
}
