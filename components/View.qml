import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls
import Tervane.Components 1.0

// The frame of every view: a background that takes every click, so that nothing behind the view
// receives it. The view stack shows the view and closes it on closeViewObject.
FocusScope {
    id: view

    signal closeView()
    signal closeViewObject(var view)

    property int viewMode: ViewMode.Floating
    property int viewStatus: ViewStatus.Created
    property int floatingViewBottomMargin: 0
    property color titleColor: "transparent"
    property string title: ""
    property string subtitle: ""
    property Component titleItem: null
    property list<Controls.Action> topBarActions
    property var rotaryEventHandler: view
    property alias backgroundColor: background.color
    property alias backgroundOpacity: background.opacity
    property alias backgroundMouseAreaEnabled: backgroundMouseArea.enabled

    visible: false
    onCloseView: view.closeViewObject(view)

    Rectangle {
        id: background

        anchors.fill: parent
        color: colors.background
    }

    MouseArea {
        id: backgroundMouseArea

        anchors.fill: parent
        onWheel: wheel.accepted = (wheel.modifiers & Qt.ControlModifier) !== 0
    }
}
