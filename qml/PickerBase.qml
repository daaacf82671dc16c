import QtQuick 2.15
import Tervane.Components 2.0

// The base of the pickers: a full-screen dialog keeping the chosen items. Subclasses add the
// item grid as children.
Dialog {
    id: root

    property var activeItem
    property var selectedItems: []
    property var excludedItems: []
    property int selectionCount: 0
    property int maxSelectionCount: -1
    readonly property bool singleSelection: maxSelectionCount === 1
    property bool allowEmptySelection: true
    property bool showOkButton: true
    property bool highlightOriginalSelection
    property alias infoText: info.text
    property bool _updateSelections
    property var _originalSelectedItems: []
    property bool _done: false
    default property alias data: container.data

    signal selectionDone(var items)
    signal itemPicked(var item)
    signal itemRemoved(var item)

    function selected(item) {
        return selectedItems.indexOf(item) !== -1
    }

    function excluded(item) {
        return excludedItems.indexOf(item) !== -1
    }

    function preSelected(item) {
        return _originalSelectedItems.indexOf(item) !== -1
    }

    function addItem(item) {
        if (singleSelection && !selected(item))
            clearSelections()
        var added = !selected(item) && (maxSelectionCount < 0 || selectedItems.length < maxSelectionCount)
        if (added) {
            selectedItems.push(item)
            itemPicked(item)
        }
        _updateSelectionCount()
        return added
    }

    function removeItem(item) {
        var index = selectedItems.indexOf(item)
        if (index !== -1) {
            selectedItems.splice(index, 1)
            itemRemoved(item)
        }
        _updateSelectionCount()
        return index !== -1
    }

    function clearSelections() {
        _updateSelections = false
        for (var i = 0; i < selectedItems.length; ++i)
            itemRemoved(selectedItems[i])
        selectedItems.length = 0
        _updateSelections = true
        _updateSelectionCount()
    }

    function _updateSelectionCount() {
        selectionCount = selectedItems.length
        selectedItemsChanged()
    }

    allowCancelling: false
    fullscreenContainer: true
    showBottomMargin: false
    contentTopMargin: 0
    backgroundOpacity: 1

    topBarActions: [
        Action {
            iconSource: "img/common/clear-selection"
            text: qsTr("Clear Selection") + phrase.isTranslatable
            enabled: root.selectionCount > 0
            onTriggered: root.clearSelections()
        }
    ]

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Activating) {
            _originalSelectedItems = selectedItems.slice()
            _updateSelections = true
            _done = false
            _updateSelectionCount()
        } else if (viewStatus === ViewStatus.Inactivating) {
            activeItem = null
            _updateSelections = false
            selectedItems.length = 0
            excludedItems.length = 0
        }
    }

    Item {
        id: container

        anchors.fill: parent
    }

    CommonText {
        id: info

        anchors.right: okButton.left
        anchors.rightMargin: metrics.stripMargin
        anchors.verticalCenter: okButton.verticalCenter
        font.pixelSize: metrics.fontSizeMedium
    }

    ColorButton {
        id: okButton

        objectName: "okButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: metrics.stripWidth
        height: metrics.stripWidth
        text: qsTr("OK") + phrase.isTranslatable
        iconSource: "img/common/checkmark"
        color: colors.darkGreen
        visible: root.showOkButton
        enabled: !root._done && (root.selectionCount !== 0 || root.allowEmptySelection)
        // One click only: the picker closes with the selection.
        onClicked: {
            root._done = true
            root.selectionDone(root.selectedItems.slice())
            viewStack.closeView(root)
        }
    }
}
