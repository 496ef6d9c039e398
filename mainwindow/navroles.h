#pragma once

#include <Qt>

// Data roles of the navigation items. KindRole in column 0 is the ViewKind an
// entry opens or the NavAction it starts (absent on section headers); in
// column 1 it is the count NavCountDelegate paints.
enum NavRole : int {
    KindRole = Qt::UserRole + 1,
    LocationIdRole,
    TagIdRole,
    CollectionIdRole,
    FolderIdRole,
    FileTypeIdRole,
};

// Navigation entries that start an action instead of opening a view.
enum NavAction : int {
    NavAddLocation = -1,
    NavNewTag = -2,
    NavNewCollection = -3,
    NavNewVirtualFolder = -4,
    NavVirtualFileSystemRoot = -5,
    NavConfigureFileTypes = -6,
};

// The kind of view the main area shows. Stored in the catalogue nowhere; the
// values are those the navigation items carry.
enum ViewKind : int {
    ViewDashboard = 0,
    ViewPlan = 1,
    ViewRecent = 2,
    ViewAllFiles = 3,
    ViewDuplicates = 4,
    ViewLocation = 5,
    ViewSearch = 6,
    ViewTag = 7,
    ViewCollection = 8,
    ViewVirtualFolder = 9,
    ViewVfsOverview = 10,
    ViewFileType = 11,
    ViewTrash = 12,
};
