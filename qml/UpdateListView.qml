import QtQuick 2.15
import Tervane.Components 2.0
import "javascript/BuildServer.js" as BuildServer

// The builds a build server offers; a click asks to update the console to one of them.
View {
    id: viewRoot

    // None on the desktop: the list stays empty and nothing is sent.
    property string serverAddress
    property string listPath
    property string updatePathPrefix
    property var itemTitle: function(id) { return id }
    property var confirmationText: function(id) { return id }
    property int _request: 0

    function load() {
        const request = ++_request
        updateModel.clear()
        BuildServer.load(serverAddress, listPath, function(records) {
            if (request !== viewRoot._request)
                return
            for (let i = 0; i < records.length; ++i)
                updateModel.append(records[i])
        })
    }

    topBarActions: [
        Action {
            text: "Refresh"
            iconSource: "img/mainmenu/network"
            onTriggered: viewRoot.load()
        }
    ]

    Component.onCompleted: load()

    Connections {
        target: consoleStatus
        function onIpAddressChanged() {
            viewRoot.load()
        }
    }

    ListModel {
        id: updateModel
    }

    Component {
        id: confirmDialog

        ConfirmDialog {
            property string updateUrl

            title: "Confirm Update"
            okText: "Update"
            cancelText: "Cancel"
            onOkClicked: {
                if (updateUrl !== "")
                    systemControl.quitForURLUpdate(updateUrl)
            }
        }
    }

    ListView {
        id: list
        objectName: "updateList"
        anchors {
            fill: parent
            leftMargin: metrics.stripWidth * 1.25
            rightMargin: metrics.stripWidth
            topMargin: metrics.marginExtraLarge
            bottomMargin: metrics.marginExtraLarge
        }
        clip: true
        focus: true
        interactive: contentHeight > height
        spacing: metrics.stripMargin * 2
        model: updateModel

        delegate: UpdateMenuItem {
            title: viewRoot.itemTitle(model.id)
            subtitle: model.date + " by " + model.author
            description: model.message.replace("\n", "")
            hash: model.commit
            color: viewRoot.titleColor
            onClicked: viewStack.openView(confirmDialog, "Confirm", {
                text: viewRoot.confirmationText(model.id),
                updateUrl: BuildServer.requestUrl(viewRoot.serverAddress, viewRoot.updatePathPrefix + model.id + "/GUI/GUI.tar.xz")
            }, false)
        }
    }

    ScrollBar {
        anchors { top: list.top; bottom: list.bottom; horizontalCenter: parent.right; horizontalCenterOffset: -metrics.stripWidth / 2 }
        width: metrics.stripWidth / 2
        listView: list
    }
}
