/*
 * Holds the six unit word lists as text blocks and hands them out by 1-based unit number. The
 * blocks are split into their English and Chinese lines by splitPairs. loadUnitWordList adds the
 * unit's word clips from the catalogue, and loadPageText splits a catalogue page's text block in
 * the same way. Numbers outside the stored range give empty results rather than failing.
 */
#include "content/word_lists.h"

#include <array>

#include "content/catalogue.h"

namespace content {

namespace {

// Stored exactly as the book's word lists: English, CR LF, Chinese, CR LF, …, nothing after the last line.
const std::array<BilingualBlock, 6>& unitBlocks() {
  // A function-local static, so the array is built on the first call and shared afterwards; index
  // 0 holds unit 1. Each block alternates English and Chinese lines, so splitting gives equal
  // counts: unit 2 gives 13 of each. Some meanings carry notes in full-width parentheses, such as
  // the one for "hat".
  static const std::array<BilingualBlock, 6> blocks = {
    // Unit 1 (16 words)
    "classroom\r\n"
    "教室\r\n"
    "window\r\n"
    "窗户\r\n"
    "blackboard\r\n"
    "黑板\r\n"
    "light\r\n"
    "电灯\r\n"
    "picture\r\n"
    "图画\r\n"
    "door\r\n"
    "门\r\n"
    "teacher's desk\r\n"
    "讲台\r\n"
    "computer\r\n"
    "计算机\r\n"
    "fan\r\n"
    "电扇\r\n"
    "wall\r\n"
    "墙壁\r\n"
    "floor\r\n"
    "地板\r\n"
    "really\r\n"
    "真的\r\n"
    "near\r\n"
    "距离近\r\n"
    "TV\r\n"
    "电视\r\n"
    "clean\r\n"
    "扫地\r\n"
    "help\r\n"
    "帮助",
    // Unit 2 (13 words)
    "schoolbag\r\n"
    "书包\r\n"
    "maths book\r\n"
    "数学书\r\n"
    "English book\r\n"
    "英语书\r\n"
    "Chinese book\r\n"
    "语文书\r\n"
    "storybook\r\n"
    "故事书\r\n"
    "candy\r\n"
    "糖果\r\n"
    "notebook\r\n"
    "笔记本\r\n"
    "toy\r\n"
    "玩具\r\n"
    "key\r\n"
    "钥匙\r\n"
    "wow\r\n"
    "哇；呀\r\n"
    "lost\r\n"
    "丢失\r\n"
    "so much\r\n"
    "非常地\r\n"
    "cute\r\n"
    "可爱的",
    // Unit 3 (11 words)
    "strong\r\n"
    "强壮的\r\n"
    "friendly\r\n"
    "友好的\r\n"
    "quiet\r\n"
    "安静的\r\n"
    "hair\r\n"
    "头发\r\n"
    "shoe\r\n"
    "鞋\r\n"
    "glasses\r\n"
    "眼镜\r\n"
    "his\r\n"
    "他的\r\n"
    "or\r\n"
    "或者\r\n"
    "right\r\n"
    "正确的；对的\r\n"
    "hat\r\n"
    "帽子（常指带檐的）\r\n"
    "her\r\n"
    "她的",
    // Unit 4 (12 words)
    "bedroom\r\n"
    "卧室\r\n"
    "living room\r\n"
    "客厅；起居室\r\n"
    "study\r\n"
    "书房\r\n"
    "kitchen\r\n"
    "厨房\r\n"
    "bathroom\r\n"
    "浴室；洗手间\r\n"
    "bed\r\n"
    "床\r\n"
    "phone\r\n"
    "电话\r\n"
    "table\r\n"
    "桌子\r\n"
    "sofa\r\n"
    "长沙发\r\n"
    "fridge\r\n"
    "冰箱\r\n"
    "find\r\n"
    "找到\r\n"
    "them\r\n"
    "他（她、它）们",
    // Unit 5 (15 words)
    "beef\r\n"
    "牛肉\r\n"
    "chicken\r\n"
    "鸡肉\r\n"
    "noodles\r\n"
    "面条\r\n"
    "soup\r\n"
    "汤\r\n"
    "vegetable\r\n"
    "蔬菜\r\n"
    "chopsticks\r\n"
    "筷子\r\n"
    "bowl\r\n"
    "碗\r\n"
    "fork\r\n"
    "餐叉\r\n"
    "knife\r\n"
    "刀\r\n"
    "spoon\r\n"
    "勺子\r\n"
    "dinner\r\n"
    "正餐\r\n"
    "ready\r\n"
    "准备好\r\n"
    "help yourself\r\n"
    "为（自己）取用\r\n"
    "pass\r\n"
    "给；递\r\n"
    "try\r\n"
    "试；尝试",
    // Unit 6 (17 words)
    "parents\r\n"
    "父母\r\n"
    "cousin\r\n"
    "同辈表亲\r\n"
    "uncle\r\n"
    "舅父；叔父；伯父；姑父；姨父\r\n"
    "aunt\r\n"
    "姑母；姨母\r\n"
    "baby brother\r\n"
    "婴儿小弟弟\r\n"
    "doctor\r\n"
    "医生\r\n"
    "cook\r\n"
    "厨师\r\n"
    "driver\r\n"
    "司机\r\n"
    "farmer\r\n"
    "农民\r\n"
    "nurse\r\n"
    "护士\r\n"
    "people\r\n"
    "人们\r\n"
    "but\r\n"
    "但是\r\n"
    "little\r\n"
    "小的\r\n"
    "puppy\r\n"
    "小狗\r\n"
    "football player\r\n"
    "足球运动员\r\n"
    "job\r\n"
    "工作\r\n"
    "basketball\r\n"
    "篮球",
  };
  return blocks;
}

}  // namespace

// Unit numbers are 1-based, so unit 3 reads index 2. Any number below 1 or above unitCount returns
// a reference to a static empty block, which callers can still split.
const BilingualBlock& unitWordBlock(int unit) {
  static const BilingualBlock none;
  if (unit < 1 || unit > unitCount) return none;
  return unitBlocks()[static_cast<std::size_t>(unit - 1)];
}

// Splits afresh on every call; nothing is cached, so each caller gets its own sequences.
Pairs unitWordPairs(int unit) { return splitPairs(unitWordBlock(unit)); }

WordList loadUnitWordList(int unit) {
  WordList list;
  Pairs pairs = unitWordPairs(unit);
  list.english.replace(std::move(pairs.english));
  list.chinese.replace(std::move(pairs.chinese));
  // Clips are only fetched for a unit in range, so unit 0 or 7 yields three empty sequences
  // instead of a catalogue lookup.
  if (unit >= 1 && unit <= unitCount) list.clips.replace(catalogue().unitClips(unit));
  return list;
}

Pairs loadPageText(int pageIndex) {
  // Page indices are 0-based, 0 … lastTextPage; outside that range an empty Pairs is returned
  // without touching the catalogue.
  if (pageIndex < 0 || pageIndex > lastTextPage) return {};
  return splitPairs(catalogue().page(pageIndex).textBlock);
}

}  // namespace content
