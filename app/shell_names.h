#pragma once

// Names of the windows and controls the shell works with, as the window designs spell them.
namespace app::names {

inline constexpr const char* kStartWindow = "StartWindow";
inline constexpr const char* kMainWindow = "MainWindow";

// Start window.
inline constexpr const char* kLoadingPicture = "图片框加载";
inline constexpr const char* kBannerCanvas = "画板1";
inline constexpr const char* kBannerLeftTimer = "时钟_左移";
inline constexpr const char* kBannerRightTimer = "时钟_右移";
inline constexpr const char* kDescription = "超级编辑框软件说明";

// Main window.
inline constexpr const char* kPageTab = "高级选择夹1";
inline constexpr const char* kToolbar = "分组框翻页";
inline constexpr const char* kTitleCanvas = "画板1";
inline constexpr const char* kFullScreenButton = "超级按钮_全屏";
inline constexpr const char* kTickBoxPrefix = "选择框打钩";
inline constexpr const char* kPagePicturePrefix = "图片框底图";
inline constexpr const char* kTrainerButtonPrefix = "超级按钮b";
inline constexpr const char* kTrainerOrderSelector = "组合框_背单词顺序选择";
inline constexpr const char* kTrainerUnitSelector = "组合框_背单词课时选择";
inline constexpr const char* kTrainerChineseSwitch = "选择框_是否显示中文";

}  // namespace app::names
