// The entries of one view stack and its cache. Each file that imports this library gets lists of
// its own. An entry is {view, name, cache}; the stack's index 0 is the bottom, the cache's the oldest.

var _stack = []
var _cache = []

var _modeNames = ["Dialog", "Floating", "Floating Full Screen", "Full Screen", "Channel View"]
var _statusNames = ["Created", "Activating", "Active", "Inactivating", "Overlapped", "Hidden", "Cached"]

function _indexOf(list, name) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i].name === name)
            return i
    }
    return -1
}

// Appends the entry; an entry of the same name already there is moved to the top and returned.
function push(data) {
    var index = _indexOf(_stack, data.name)
    if (index < 0) {
        _stack.push(data)
        return data
    }
    moveToTop(index)
    return top()
}

// Removes the top entry, caching it when its flag is set.
function pop() {
    if (_stack.length === 0)
        return null
    return remove(_stack.length - 1)
}

function pushToCache(data) {
    if (cached(data))
        return
    _cache.push(data)
    console.log(_cache.length, "views in cache")
}

function takeFromCache(name) {
    var index = _indexOf(_cache, name)
    return index < 0 ? null : _cache.splice(index, 1)[0]
}

function getFromStack(name) {
    var index = _indexOf(_stack, name)
    return index < 0 ? null : _stack[index]
}

function remove(index) {
    if (index < 0 || index >= _stack.length)
        throw new Error("Index out of range, when trying to remove item")
    var entry = _stack.splice(index, 1)[0]
    if (entry.cache)
        pushToCache(entry)
    return entry
}

function top() {
    return itemAt(_stack.length - 1)
}

function moveToTop(index) {
    _stack.push(_stack.splice(index, 1)[0])
}

function itemAt(index) {
    return index >= 0 && index < _stack.length ? _stack[index] : null
}

function size() {
    return _stack.length
}

function previous() {
    return itemAt(_stack.length - 2)
}

function cached(data) {
    return _indexOf(_cache, data.name) >= 0
}

function cacheSize() {
    return _cache.length
}

function clearCacheAndDestroyItems() {
    while (_cache.length > 0) {
        var entry = _cache.shift()
        console.debug("Destroying view", entry.name)
        entry.view.destroy()
    }
    console.log("Cache cleared")
}

function destroyBottomViewFromCache() {
    if (_cache.length === 0)
        return false
    _cache.shift().view.destroy()
    return true
}

function modeName(mode) {
    return mode >= 0 && mode < _modeNames.length ? _modeNames[mode] : "Unknown"
}

function statusName(status) {
    return status >= 0 && status < _statusNames.length ? _statusNames[status] : "Unknown"
}

function _print(title, list) {
    console.debug(title)
    for (var i = 0; i < list.length; ++i) {
        var view = list[i].view
        console.debug(i, list[i].name, modeName(view.viewMode), statusName(view.viewStatus))
    }
}

function printStack() {
    _print("View stack:", _stack)
}

function printCache() {
    _print("View cache:", _cache)
}
