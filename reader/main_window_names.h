#pragma once

#include <string_view>

// The main window's controls that the page viewer drives, by their design names.
namespace reader::names {

inline constexpr std::string_view kMainWindow = "MainWindow";
inline constexpr std::string_view kPageTab = "高级选择夹1";
inline constexpr std::string_view kPreviousPage = "超级按钮_上一页";
inline constexpr std::string_view kNextPage = "超级按钮_下一页";
inline constexpr std::string_view kSectionSelector = "组合框课程选择";
inline constexpr std::string_view kOrdering = "超级按钮_排序";
inline constexpr std::string_view kFind = "超级按钮_找一找";
inline constexpr std::string_view kPractice = "超级按钮_练一练";
inline constexpr std::string_view kFillIn = "超级按钮_填一填";
inline constexpr std::string_view kTranslation = "超级按钮_中文提示";
inline constexpr std::string_view kContinuousReading = "超级按钮_连读";
inline constexpr std::string_view kReadingTimer = "时钟_连读";

// The caption label "标签_显示翻译" is found by this tag, not by name.
inline constexpr int kCaptionTag = 1;

}  // namespace reader::names
