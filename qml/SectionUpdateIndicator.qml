import QtQuick 2.15
import Tervane.Components 2.0

// Covers one screen while its section takes new firmware; fades out and emits hide after completion.
Rectangle {
    id: root

    property int progress: 0
    property int version: 0
    readonly property bool complete: progress === 100

    property bool _hidden: false

    signal hide()

    // The timer and the close button may both ask: hide is emitted once.
    function fadeOut() {
        if (!fadeOutAnimation.running && !_hidden)
            fadeOutAnimation.start()
    }

    width: settings.screenWidth
    height: settings.screenHeight
    color: colors.background

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: metrics.fastTime
    }

    SequentialAnimation {
        id: fadeOutAnimation
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0
            duration: metrics.fastTime
        }
        ScriptAction {
            script: {
                root._hidden = true
                root.hide()
            }
        }
    }

    // Nothing under the overlay takes the mouse.
    MouseArea {
        anchors.fill: root
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Column {
        id: status
        anchors.centerIn: root
        spacing: metrics.marginLarge

        Image {
            objectName: "updatingIcon"
            anchors.horizontalCenter: status.horizontalCenter
            visible: !root.complete
            source: "img/common/rotary"
            sourceSize.width: metrics.stripWidth

            RotationAnimation on rotation {
                running: !root.complete
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 2000
            }
        }

        Image {
            objectName: "completeIcon"
            anchors.horizontalCenter: status.horizontalCenter
            visible: root.complete
            source: "img/common/checkmark"
            sourceSize.width: metrics.stripWidth
        }

        CommonText {
            objectName: "statusText"
            anchors.horizontalCenter: status.horizontalCenter
            font.pixelSize: metrics.fontSizeExtraLarge
            text: (root.complete ? qsTr("Updating Complete") : qsTr("Updating Section")) + phrase.isTranslatable
        }

        CommonText {
            objectName: "versionText"
            anchors.horizontalCenter: status.horizontalCenter
            visible: root.complete && root.version !== 0
            font.pixelSize: metrics.fontSizeLarge
            text: qsTr("New code version: V%1").arg(root.version) + phrase.isTranslatable
        }
    }

    Timer {
        objectName: "completionTimer"
        interval: 5000
        running: root.complete
        onTriggered: root.fadeOut()
    }

    MouseArea {
        id: closeButton
        objectName: "closeButton"
        anchors.top: root.top
        anchors.right: root.right
        width: metrics.stripWidth * 0.75
        height: width
        onClicked: root.fadeOut()

        Image {
            anchors.centerIn: closeButton
            source: "img/common/close"
            sourceSize.width: metrics.stripWidth / 3
            opacity: closeButton.pressed ? 0.5 : 0.9
        }
    }
}
