import QtQuick 2.5
import Tervane.Components 2.0
import "javascript/ViewStack.js" as JSStack

// Shows every view by name: one entry a name, the bottom one (the channel view) kept until
// resetStack. Openings run one at a time through a queue; a close is refused while one runs.
Item {
    id: root

    property Item currentItem: null
    property Item topBarItem: null
    property int stackSize: 0

    property bool _preloading: false
    property var _preloadQueue: []
    property var _viewLoadQueue: []
    property var _incubator: null
    property bool _inProgress: false
    property bool _hasUnopenedViews: false
    property bool _processingQueue: false
    property bool _popAllPending: false

    signal showingView()
    // After showingView, once the view is on top.
    signal viewOpened(var view)
    signal closingView()
    // After a close, once the view below is on top.
    signal viewReturned(var view)

    readonly property var _modeTexts: ["Dialog View", "Floating (small) View", "Floating Fullscreen View",
        "Fullscreen View", "Channel View"]
    readonly property var _contentModes: [ViewMode.ChannelView, ViewMode.Floating,
        ViewMode.FloatingFullscreen, ViewMode.FullScreen]

    function openView(item, name, properties, cache) {
        var values = properties || {}
        var view = null
        try {
            var entry = JSStack.takeFromCache(name) || JSStack.getFromStack(name) || _queuedEntry(name)
            if (entry) {
                view = entry.view
                _assignProperties(view, values, name)
            } else {
                view = _createView(item, values)
            }
        } catch (error) {
            console.warn(error.message)
            return null
        }
        if (!view) {
            console.log("WARNING: Unable to fetch or create view " + name)
            return null
        }
        var cacheFlag = view.viewMode !== ViewMode.Dialog && consoleStatus.isConsole
                && (cache === undefined || cache)
        _viewLoadQueue.push({ view: view, name: name, cache: cacheFlag })
        _hasUnopenedViews = true
        return view
    }

    function preloadView(item, name) {
        if (!consoleStatus.isConsole || JSStack.getFromStack(name) || JSStack.cached({ name: name }))
            return
        console.log("StackView: Beginning preload of", name)
        _preloadQueue.push({ item: item, name: name })
        if (!_preloading)
            _preloadNext()
    }

    function pop() {
        var closed = JSStack.size() > 1 ? closeView(JSStack.top().view) : null
        stackSize = JSStack.size()
        return closed
    }

    function popAll() {
        if (_inProgress) {
            _popAllPending = true
            return
        }
        while (JSStack.size() > 1) {
            var before = JSStack.size()
            JSStack.top().view.closeView()
            if (JSStack.size() >= before)
                return
        }
    }

    function closeView(view) {
        if (JSStack.size() <= 1)
            return null
        if (_inProgress) {
            console.warn("StackView: View loading or closing is in progress. Can't close view at the same time")
            return null
        }
        _inProgress = true
        try {
            var index = _stackIndexOf(view)
            if (index < 0) {
                console.log("StackView: Can't close already closed view from the view stack."
                            + " Check that QML bindings don't try to close this view through bindings when this view is already closed",
                            view)
                return null
            }
            var wasTop = index === JSStack.size() - 1
            closingView()
            var entry = JSStack.remove(index)
            view.viewStatus = ViewStatus.Inactivating
            view.visible = false
            console.log("StackView: View closed:", _describe(view))
            if (JSStack.cached(entry)) {
                view.viewStatus = ViewStatus.Cached
            } else {
                console.log("StackView: Non-cached view destroyed:", _describe(view))
                view.destroy()
            }
            stackSize = JSStack.size()
            if (wasTop) {
                var newTop = JSStack.top().view
                _orderWithTop(newTop)
                console.log("StackView: View moved top: " + _describe(newTop))
                viewReturned(newTop)
            }
            return view
        } catch (error) {
            console.warn("StackView: Could not close view: " + error.message)
            return null
        } finally {
            _inProgress = false
        }
    }

    function topItem(viewTypeList) {
        for (var i = JSStack.size() - 1; i >= 0; --i) {
            var entry = JSStack.itemAt(i)
            if (!viewTypeList || viewTypeList.indexOf(entry.view.viewMode) >= 0)
                return entry
        }
        return null
    }

    function topView(viewTypeList) {
        var entry = topItem(viewTypeList)
        return entry ? entry.view : null
    }

    function topViewName(viewTypeList) {
        var entry = topItem(viewTypeList)
        return entry ? entry.name : ""
    }

    function closeViewsAndClearCache() {
        popAll()
        JSStack.clearCacheAndDestroyItems()
    }

    function closeAndClearBottomCachedItem() {
        if (JSStack.destroyBottomViewFromCache() || JSStack.size() <= 1)
            return
        var second = JSStack.itemAt(1)
        closeView(second.view)
        if (JSStack.cached(second) && !JSStack.destroyBottomViewFromCache())
            console.debug("Unable to remove cached view")
    }

    function resetStack() {
        closeViewsAndClearCache()
        while (JSStack.size() > 0)
            JSStack.remove(JSStack.size() - 1).view.destroy()
        JSStack.clearCacheAndDestroyItems()
        currentItem = null
        topBarItem = null
        stackSize = 0
    }

    function _queuedEntry(name) {
        for (var i = 0; i < _viewLoadQueue.length; ++i) {
            if (_viewLoadQueue[i].name === name) {
                console.log("Found item in load queue")
                return _viewLoadQueue[i]
            }
        }
        return null
    }

    function _assignProperties(view, values, name) {
        for (var key in values) {
            if (key in view)
                view[key] = values[key]
            else
                console.warn("StackView: Can not assign non existent property", key, "to a view: ", name)
        }
    }

    function _createView(item, values) {
        var component = typeof item === "string" ? Qt.createComponent(item) : item
        if (!component || component.status !== Component.Ready)
            throw new Error("Error in view loading: " + (component ? component.errorString() : item))
        var view = component.createObject(root, values)
        if (!view) {
            console.warn("Could not create view")
            return null
        }
        view.anchors.right = root.right
        view.closeViewObject.connect(pop)
        return view
    }

    function _stackIndexOf(view) {
        for (var i = 0; i < JSStack.size(); ++i) {
            if (JSStack.itemAt(i).view === view)
                return i
        }
        return -1
    }

    function _describe(view) {
        var title = view.title === "" && JSStack.size() === 1 ? "Channel View" : view.title
        return title + ", " + _modeTexts[view.viewMode]
    }

    on_HasUnopenedViewsChanged: {
        if (_hasUnopenedViews)
            _processLoadQueue()
    }

    on_InProgressChanged: {
        if (_inProgress)
            return
        if (_popAllPending) {
            _popAllPending = false
            popAll()
        }
        if (_hasUnopenedViews && !_processingQueue)
            _processLoadQueue()
    }

    // Opens the queued views oldest first; an openView from inside an opening only appends. A view
    // queued while a close runs opens when that close has ended.
    function _processLoadQueue() {
        _processingQueue = true
        while (_viewLoadQueue.length > 0 && !_inProgress)
            _openEntry(_viewLoadQueue.shift())
        _processingQueue = false
        if (_viewLoadQueue.length === 0)
            _hasUnopenedViews = false
    }

    function _openEntry(entry) {
        _inProgress = true
        try {
            showingView()
            JSStack.push(entry)
            console.log("StackView: View opened:", _describe(entry.view))
            _orderWithTop(entry.view)
            stackSize = JSStack.size()
            viewOpened(entry.view)
        } catch (error) {
            console.warn("StackView: Could not open view: " + entry.name + " " + error.message)
            var index = _stackIndexOf(entry.view)
            if (index >= 0)
                JSStack.remove(index)
            stackSize = JSStack.size()
        } finally {
            _inProgress = false
        }
    }

    function _orderWithTop(view) {
        if (!view) {
            console.log("StackView: Null view. Can not set it as currentItem")
            return
        }
        var below = JSStack.previous()
        if (below && below.view.viewMode === ViewMode.Dialog && view.viewMode !== ViewMode.Dialog)
            _closeDialogs()
        _setWidth(view)
        _setLowerStatuses(view)
        _bindHeight(view)
        currentItem = topView(_contentModes)
        topBarItem = view
        view.viewStatus = ViewStatus.Active
        for (var i = 0; i < JSStack.size(); ++i) {
            var shown = JSStack.itemAt(i).view
            shown.visible = shown.viewStatus === ViewStatus.Active || shown.viewStatus === ViewStatus.Overlapped
            shown.z = i + 1
        }
        view.focus = true
    }

    function _setWidth(view) {
        if (view.viewMode === ViewMode.Floating)
            view.width = settings.screenWidth
        else if (_contentModes.indexOf(view.viewMode) >= 0 || view.viewMode === ViewMode.Dialog)
            view.width = Qt.binding(function() { return root.width })
        else
            view.width = Qt.binding(function() { return root.width - settings.screenWidth })
    }

    function _setLowerStatuses(view) {
        var runningMode = view.viewMode
        for (var i = JSStack.size() - 2; i >= 0; --i) {
            var lower = JSStack.itemAt(i).view
            if (lower.viewStatus === ViewStatus.Active)
                lower.viewStatus = ViewStatus.Inactivating
            var hidden = lower.viewMode !== ViewMode.Dialog
                    && (lower.viewMode <= runningMode || runningMode === ViewMode.ChannelView
                        || runningMode === ViewMode.FullScreen || view.fullscreenContainer === true)
            lower.viewStatus = hidden ? ViewStatus.Hidden : ViewStatus.Overlapped
            runningMode = Math.max(runningMode, lower.viewMode)
        }
        view.viewStatus = ViewStatus.Activating
    }

    function _bindHeight(view) {
        var reference = topView([ViewMode.FullScreen, ViewMode.ChannelView])
        var bottomMargin = function() { return reference ? reference.floatingViewBottomMargin : 0 }
        if (view.viewMode === ViewMode.Dialog) {
            if (reference)
                view._dialogContainerBottomMargin = Qt.binding(bottomMargin)
            view.height = Qt.binding(function() { return root.height })
        } else if (view.viewMode === ViewMode.Floating || view.viewMode === ViewMode.FloatingFullscreen) {
            view.height = Qt.binding(function() { return root.height - bottomMargin() })
        } else {
            view.height = Qt.binding(function() { return root.height })
        }
    }

    function _closeDialogs() {
        for (var i = JSStack.size() - 1; i >= 0; --i) {
            var entry = JSStack.itemAt(i)
            var view = entry.view
            if (view.viewMode !== ViewMode.Dialog)
                continue
            JSStack.remove(i)
            console.log("StackView: View closed:", _describe(view))
            view.viewStatus = ViewStatus.Inactivating
            view.closeViewObject.disconnect(pop)
            view.closeView()
            view.visible = false
            if (JSStack.cached(entry)) {
                view.closeViewObject.connect(pop)
                view.viewStatus = ViewStatus.Cached
            } else {
                view.destroy()
            }
        }
    }

    function _preloadNext() {
        while (_preloadQueue.length > 0) {
            var request = _preloadQueue.pop()
            if (!(request.item instanceof Component)) {
                console.warn("Preloading views is only supported for components!")
                continue
            }
            _preloading = true
            _incubator = request.item.incubateObject(root, {}, Qt.Asynchronous)
            if (_incubator.status === Component.Ready) {
                console.log("StackView: Synchronous preloading of", request.name, "not supported!")
                return
            }
            _incubator.onStatusChanged = function(status) {
                if (status === Component.Ready)
                    _preloadDone(_incubator.object, request.name)
                else if (status === Component.Error)
                    _preloading = false
                if (status !== Component.Loading && !_preloading)
                    _preloadNext()
            }
            return
        }
    }

    function _preloadDone(view, name) {
        console.log("StackView: Preload of", name, "complete")
        var fullHeight = [ViewMode.ChannelView, ViewMode.FullScreen, ViewMode.Dialog].indexOf(view.viewMode) >= 0
        view.height = Qt.binding(function() {
            return fullHeight ? root.height : root.height - metrics.outputBlockHeight
        })
        _setWidth(view)
        view.viewStatus = ViewStatus.Cached
        JSStack.pushToCache({ view: view, name: name, cache: true })
        view.closeViewObject.connect(pop)
        _preloading = false
    }
}
