import QtQuick 2.15
import Tervane.Components 2.0

// Base of the views of one channel: follows the selected channel and closes when it cannot show it.
View {
    id: subView

    property var channel: null
    property var excludedChannelTypes: []
    property bool useCurrentSelectionToUpdateChannel: true

    readonly property bool _following: viewStatus === ViewStatus.Activating || viewStatus === ViewStatus.Active
                                       || viewStatus === ViewStatus.Overlapped

    function _excluded(candidate) {
        return candidate !== null && excludedChannelTypes.indexOf(candidate.type) >= 0
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Activating && useCurrentSelectionToUpdateChannel)
            channel = uiModel.currentSelection
    }

    Connections {
        target: uiModel
        function onCurrentSelectionChanged() {
            const selection = uiModel.currentSelection
            const shown = subView.viewStatus === ViewStatus.Active || subView.viewStatus === ViewStatus.Overlapped
            if ((subView.viewStatus !== ViewStatus.Cached && subView._excluded(selection))
                    || (selection === null && shown)) {
                subView.closeView()
                return
            }
            if (subView._following && subView.useCurrentSelectionToUpdateChannel)
                subView.channel = selection
        }
    }
}
