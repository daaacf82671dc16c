import QtQuick 2.5
import Tervane.Components 2.0

// Covers every screen while the surface is locked; pressing and holding the padlock unlocks.
Rectangle {
    id: lockedView

    signal unlock()

    property int _progress: 0
    readonly property int _maximum: 100
    readonly property int _step: 3
    property bool _unlocking: false

    width: settings.screenWidth * settings.numberOfScreens
    // The whole console window, however high the root window is.
    height: parent ? parent.height : settings.screenHeight
    color: colors.background
    visible: false

    onVisibleChanged: {
        if (!visible)
            return
        viewStack.popAll()
        uiModel.selectChannel(null)
        lockColumn.opacity = 1
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Column {
        id: lockColumn

        objectName: "lockColumn"
        x: settings.screenWidth * (settings.numberOfScreens - 1)
        width: settings.screenWidth
        anchors.verticalCenter: parent.verticalCenter
        opacity: 0

        Behavior on opacity {
            enabled: !lockedView._unlocking
            NumberAnimation { duration: metrics.mediumTime }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240

            Image {
                anchors.centerIn: parent
                width: 160
                height: 160
                sourceSize.width: 160
                sourceSize.height: 160
                opacity: holdArea.pressed ? 0.7 : 1.0
                source: "img/common/padlock-closed"
            }

            Canvas {
                id: progressArc

                readonly property int lineWidth: 8

                objectName: "progressArc"
                anchors.fill: parent
                opacity: holdArea.pressed ? 1 : 0
                visible: opacity > 0

                Behavior on opacity {
                    NumberAnimation { duration: metrics.mediumTime }
                }

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    context.strokeStyle = "white"
                    context.lineWidth = lineWidth
                    context.lineCap = "round"
                    var start = -1.25 * Math.PI
                    context.beginPath()
                    context.arc(width / 2, height / 2, width / 2 - lineWidth, start,
                                start + lockedView._progress / lockedView._maximum * 1.5 * Math.PI, false)
                    context.stroke()
                }
            }
        }

        CommonText {
            objectName: "lockedText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeLarge * 2
            opacity: holdArea.pressed ? 0 : 1
            text: qsTr("Surface Locked") + phrase.isTranslatable

            Behavior on opacity {
                NumberAnimation { duration: metrics.mediumTime }
            }
        }

        Item {
            width: 1
            height: metrics.stripMargin
        }

        CommonText {
            objectName: "unlockHintText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: metrics.fontSizeLarge
            opacity: holdArea.pressed ? 0 : 1
            text: qsTr("Press & Hold to Unlock") + phrase.isTranslatable

            Behavior on opacity {
                NumberAnimation { duration: metrics.mediumTime }
            }
        }
    }

    MouseArea {
        id: holdArea

        objectName: "holdArea"
        anchors.fill: lockColumn
        enabled: !lockedView._unlocking
    }

    on_ProgressChanged: progressArc.requestPaint()

    Timer {
        id: growTimer

        objectName: "growTimer"
        interval: 10
        repeat: true
        running: holdArea.pressed && !lockedView._unlocking
        onTriggered: {
            if (lockedView._progress < lockedView._maximum) {
                lockedView._progress += lockedView._step
                return
            }
            lockedView._unlocking = true
            unlockAnimation.start()
        }
    }

    Timer {
        id: shrinkTimer

        objectName: "shrinkTimer"
        interval: 5
        repeat: true
        running: !holdArea.pressed && !lockedView._unlocking && lockedView._progress > 0
        onTriggered: lockedView._progress = Math.max(0, lockedView._progress - lockedView._step)
    }

    SequentialAnimation {
        id: unlockAnimation

        PauseAnimation { duration: metrics.fastTime }
        NumberAnimation {
            target: lockColumn
            property: "opacity"
            to: 0
            duration: metrics.mediumTime
        }
        ScriptAction { script: lockedView.unlock() }
    }
}
