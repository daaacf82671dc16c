import QtQuick 2.15
import Tervane.Components 2.0

// A view over all screens whose content sits on the last screen; a click beside the content
// closes it while cancelling is allowed.
View {
    id: dialog

    default property alias data: contentContainer.data
    readonly property Item contentItem: contentContainer
    property real contentTopMargin: metrics.stripMargin
    property bool showBottomMargin: true
    property bool fullscreenContainer: false
    property bool dimViewStack: true
    property bool allowCancelling: true
    property bool allowLeftScreenOperations: false
    property int _dialogContainerBottomMargin: metrics.stripBlockHeightLarge + metrics.stripMargin

    viewMode: ViewMode.Dialog
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight
    backgroundColor: dimViewStack ? colors.background : "transparent"
    backgroundOpacity: 0.55
    backgroundMouseAreaEnabled: !allowLeftScreenOperations

    MouseArea {
        id: leftSpacer

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: dialog.fullscreenContainer ? 0 : settings.screenWidth * (settings.numberOfScreens - 1)
        enabled: dialog.allowCancelling
        visible: !dialog.allowLeftScreenOperations || enabled
        onClicked: viewStack.pop()
    }

    // Takes the clicks that no content item takes, above the on-screen keyboard.
    MouseArea {
        anchors.left: contentContainer.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: dialog.height - (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
        enabled: dialog.allowCancelling
        onClicked: viewStack.pop()
    }

    Item {
        id: contentContainer

        anchors.left: leftSpacer.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: dialog.contentTopMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: dialog.showBottomMargin ? dialog._dialogContainerBottomMargin : 0
    }
}
