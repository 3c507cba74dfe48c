#!/usr/bin/env python3
"""Checks the authored book in content/source against the rules the program relies on, and the
assets tools/contentgen made from it: present, current, and within the speech-rate, loudness and
type-size limits (from the generator's records beside it).

Run from anywhere:  python3 tools/contentcheck/check_source.py [content/source]
Prints every problem found and a few figures; exits 1 if there is a problem.
Standard library only (it reuses the generator's Python modules, which are too).
"""
import hashlib
import math
import re
import statistics
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / 'content' / 'source'
ASSETS = SOURCE.parent / 'assets'
GENERATOR = ROOT / 'tools' / 'contentgen'
sys.path.insert(0, str(GENERATOR))
import generate  # noqa: E402  (what each asset is made from)
import loudness  # noqa: E402  (the loudness targets)
import speech  # noqa: E402  (how words are counted)

# Speech rate of the book's recordings with three words or more, in words a second over the clip.
RATE_MEDIAN = (2.2, 2.8)
RATE_RANGE = (1.0, 4.5)
# Loudness tolerance around each target, in LU.
LOUDNESS_TOLERANCE = 1.0
PEAK_CEILING_DBFS = -1.0
# Smallest ink height on the 800 x 540 page, in design pixels, of each kind of printed text.
MIN_INK = {'heading': 11.0, 'label': 11.0, 'sentence': 11.0, 'word': 11.0, 'gloss': 10.0}

DESIGN_W, DESIGN_H = 800, 540
MARGIN = 4
FOLD = (396, 404)
TICK = (15, 16)
LISTEN = 20
MARK = 20

# Heading, pair count and number of "$" lines of each page text.
PAGES = [
    ("Unit One", "第一单元", 10, 0), ("Let's talk", "说一说", 28, 0), ("Let's spell", "拼一拼", 22, 4),
    ("Let's learn", "学一学", 21, 1), ("Let's check", "练一练", 23, 9),
    ("Unit Two", "第二单元", 10, 0), ("Let's talk", "说一说", 28, 0), ("Let's spell", "拼一拼", 24, 4),
    ("Let's learn", "学一学", 13, 0), ("Let's check", "练一练", 23, 8),
    ("Unit Three", "第三单元", 9, 0), ("Let's talk", "说一说", 26, 8), ("Let's spell", "拼一拼", 20, 5),
    ("Let's learn", "学一学", 21, 0), ("Let's check", "练一练", 14, 6),
    ("Recycle 1", "复习一", 22, 9), ("Look and find.", "看一看并且找一找", 20, 0),
    ("Unit Four", "第四单元", 9, 0), ("Let's talk", "说一说", 28, 0), ("Let's spell", "拼一拼", 24, 4),
    ("Let's learn", "学一学", 20, 0), ("Let's check", "选一选", 20, 9),
    ("Unit Five", "第五单元", 10, 0), ("Let's talk", "说一说", 19, 0), ("Let's spell", "拼一拼", 20, 5),
    ("Let's learn", "学一学", 24, 1), ("Let's check", "选一选", 28, 5),
    ("Unit Six", "第六单元", 10, 0), ("Let's talk", "说一说", 19, 0), ("Let's spell", "拼一拼", 20, 9),
    ("Let's learn", "学一学", 26, 0), ("Let's check", "练一练", 29, 4),
    ("Recycle 2", "复习二", 24, 4), ("Look, ask and answer.", "看一看，提问并回答。", 27, 3),
]
BOTH_DOLLAR_PAIRS, ENGLISH_DOLLAR_PAIRS = 44, 10
WORD_LIST_COUNTS = {34: 84, 35: 34}
TICKS = {4: 3, 21: 4, 26: 8, 31: 8}
ANSWERS = {9: 4, 14: 4}
# The answers the program accepts in the typed boxes, in file order; the picture left of each box
# must be the one its "Number …" item describes.
ANSWER_KEYS = {9: ["3", "1", "2", "4"], 14: ["2", "3", "1", "4"]}
NUMBER_WORDS = {"1": "one", "2": "two", "3": "three", "4": "four"}
LISTEN_TOTAL, LISTEN_PAGES = 19, 13

PAGE0 = [
    ((104, 40, 180, 39), "Unit One", "第一单元"),
    ((100, 144, 136, 31), "Where's my schoolbag?", "我的书包在哪？"),
    ((216, 212, 140, 32), "It's near the computer.", "它在电脑旁。"),
    ((81, 243, 104, 40), "Let's clean the desks and chairs.", "让我们清洁桌子和椅子。"),
    ((102, 388, 146, 28), "Let me clean the windows.", "让我来清洁窗户。"),
    ((488, 44, 252, 31), "My classroom", "我的教室"),
    ((628, 81, 118, 39), "Hey, Zhang Peng. We have a new classroom.", "嘿，张朋。我们有一个新的教室。"),
    ((474, 188, 138, 32), "Let me clean the fish bowl.", "让我清洁鱼缸。"),
    ((576, 276, 80, 37), "Excuse me.", "打扰一下。"),
    ((636, 344, 80, 33), "Oh, sorry.", "哦，对不起。"),
]

UNIT_WORDS = [
    [("classroom", "教室"), ("window", "窗户"), ("blackboard", "黑板"), ("light", "电灯"),
     ("picture", "图画"), ("door", "门"), ("teacher's desk", "讲台"), ("computer", "计算机"),
     ("fan", "电扇"), ("wall", "墙壁"), ("floor", "地板"), ("really", "真的"), ("near", "距离近"),
     ("TV", "电视"), ("clean", "扫地"), ("help", "帮助")],
    [("schoolbag", "书包"), ("maths book", "数学书"), ("English book", "英语书"),
     ("Chinese book", "语文书"), ("storybook", "故事书"), ("candy", "糖果"), ("notebook", "笔记本"),
     ("toy", "玩具"), ("key", "钥匙"), ("wow", "哇；呀"), ("lost", "丢失"), ("so much", "非常地"),
     ("cute", "可爱的")],
    [("strong", "强壮的"), ("friendly", "友好的"), ("quiet", "安静的"), ("hair", "头发"), ("shoe", "鞋"),
     ("glasses", "眼镜"), ("his", "他的"), ("or", "或者"), ("right", "正确的；对的"),
     ("hat", "帽子（常指带檐的）"), ("her", "她的")],
    [("bedroom", "卧室"), ("living room", "客厅；起居室"), ("study", "书房"), ("kitchen", "厨房"),
     ("bathroom", "浴室；洗手间"), ("bed", "床"), ("phone", "电话"), ("table", "桌子"), ("sofa", "长沙发"),
     ("fridge", "冰箱"), ("find", "找到"), ("them", "他（她、它）们")],
    [("beef", "牛肉"), ("chicken", "鸡肉"), ("noodles", "面条"), ("soup", "汤"), ("vegetable", "蔬菜"),
     ("chopsticks", "筷子"), ("bowl", "碗"), ("fork", "餐叉"), ("knife", "刀"), ("spoon", "勺子"),
     ("dinner", "正餐"), ("ready", "准备好"), ("help yourself", "为（自己）取用"), ("pass", "给；递"),
     ("try", "试；尝试")],
    [("parents", "父母"), ("cousin", "同辈表亲"), ("uncle", "舅父；叔父；伯父；姑父；姨父"),
     ("aunt", "姑母；姨母"), ("baby brother", "婴儿小弟弟"), ("doctor", "医生"), ("cook", "厨师"),
     ("driver", "司机"), ("farmer", "农民"), ("nurse", "护士"), ("people", "人们"), ("but", "但是"),
     ("little", "小的"), ("puppy", "小狗"), ("football player", "足球运动员"), ("job", "工作"),
     ("basketball", "篮球")],
]
UNIT_PAGES = [range(0, 5), range(5, 10), range(10, 15), range(17, 22), range(22, 27), range(27, 32)]

CLIP_ROLES = (["find_instruction", "practice_instruction", "all_found"]
              + [f"exercise_praise_{i}" for i in range(1, 4)]
              + [f"exercise_encourage_{i}" for i in range(1, 5)]
              + [f"{game}_{kind}_{i}" for game in ("ordering", "fillin")
                 for kind in ("praise", "encourage") for i in range(1, 4)])

# Page font: about 6.5 px a character and 19 px a line; the renderer may shrink it, but not below this.
CHAR_W, LINE_H, MIN_SCALE = 6.5, 19.0, 0.7


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, text):
        self.items.append(f"{where}: {text}")


def parse_page(path, problems):
    """Returns dict(hotspots, art, ticks, answers, listens, catchers); mirrors content/page_source.cpp."""
    page = dict(hotspots=[], art=[], ticks=[], answers=[], listens=[], catchers=[], background=None)
    lines = path.read_bytes().decode('utf-8-sig').replace('\r\n', '\n').split('\n')
    for no, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f"{path.name}:{no}"
        if not line or line.startswith('#'):
            continue
        if line.startswith('@'):
            parse_directive(line.split(), page, where, problems)
            continue
        fields = [f.strip(' \t') for f in raw.split('|')]
        if len(fields) < 4:
            problems.add(where, "a hotspot needs <n> | <rect> | <English> | <Chinese>")
            continue
        try:
            n = int(fields[0])
            rect = tuple(int(v) for v in fields[1].split())
        except ValueError:
            problems.add(where, "bad number or rectangle")
            continue
        if len(rect) != 4 or rect[2] <= 0 or rect[3] <= 0:
            problems.add(where, "a rectangle is <left> <top> <width> <height>, positive size")
            continue
        spot = dict(n=n, rect=rect, en=fields[2], zh=fields[3], say='', art='', where=where)
        for opt in fields[4:]:
            key, eq, value = opt.partition('=')
            if not eq or key not in ('say', 'art') or not value:
                problems.add(where, f"unknown or empty option {opt!r}")
            else:
                spot[key] = value
        if n != len(page['hotspots']) + 1:
            problems.add(where, f"hotspot number {n}, expected {len(page['hotspots']) + 1}")
        page['hotspots'].append(spot)
    return page


def parse_directive(args, page, where, problems):
    name = args[0]
    try:
        if name == '@art' and len(args) == 5:
            size = int(args[4])
            page['art'].append(((int(args[2]), int(args[3]), size, size), args[1]))
        elif name == '@listen' and len(args) == 3:
            page['listens'].append((int(args[1]), int(args[2]), LISTEN, LISTEN))
        elif name == '@tick' and len(args) == 3:
            page['ticks'].append((int(args[1]), int(args[2])) + TICK)
        elif name == '@answer' and len(args) == 4:
            size = int(args[3])
            if size not in (20, 28):
                problems.add(where, "answer box size must be 20 or 28")
            page['answers'].append((int(args[1]), int(args[2]), size, size))
        elif name == '@catcher' and len(args) == 3:
            page['catchers'].append((int(args[1]), int(args[2])))
        elif name == '@background' and len(args) == 2 and re.fullmatch(r'#[0-9a-fA-F]{6}', args[1]):
            page['background'] = args[1]
        else:
            problems.add(where, f"malformed directive {' '.join(args)!r}")
    except ValueError:
        problems.add(where, f"bad number in {' '.join(args)!r}")


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(r):
    return r[0] >= MARGIN and r[1] >= MARGIN and r[0] + r[2] <= DESIGN_W - MARGIN and r[1] + r[3] <= DESIGN_H - MARGIN


def on_fold(r):
    return r[0] < FOLD[1] and r[0] + r[2] > FOLD[0]


def wrapped_lines(text, chars_per_line):
    lines, cur = 1, 0
    for word in text.split(' '):
        add = len(word) if cur == 0 else len(word) + 1
        if cur + add > chars_per_line and cur > 0:
            lines, cur = lines + 1, len(word)
        else:
            cur += add
    return lines


def fit_scale(text, w, h):
    """Largest font scale (1.0 down to MIN_SCALE) at which the text wraps into the rectangle, or None."""
    scale = 1.0
    while scale >= MIN_SCALE - 1e-9:
        per_line = int((w - 4) / (CHAR_W * scale))
        longest = max(len(word) for word in text.split(' '))
        if per_line >= longest and wrapped_lines(text, per_line) * LINE_H * scale <= h - 2:
            return scale
        scale -= 0.05
    return None


def check_geometry(idx, page, problems):
    where = f"p{idx:02d}"
    boxes = []  # (rect, what, is_text)
    for s in page['hotspots']:
        boxes.append((s['rect'], f"hotspot {s['n']}", True))
    for r, emoji in page['art']:
        boxes.append((r, f"art {emoji}", False))
    for i, r in enumerate(page['ticks'], 1):
        boxes.append((r, f"tick {i}", True))
    for i, r in enumerate(page['answers'], 1):
        boxes.append((r, f"answer {i}", True))
    for i, r in enumerate(page['listens'], 1):
        boxes.append((r, f"listen icon {i}", True))
    for r, what, _ in boxes:
        if not inside(r):
            problems.add(where, f"{what} {r} leaves the page area")
        if on_fold(r):
            problems.add(where, f"{what} {r} lies on the centre fold")
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            if overlaps(boxes[i][0], boxes[j][0]):
                problems.add(where, f"{boxes[i][1]} overlaps {boxes[j][1]}")
    # A judgement mark must land on paper: not on text, a box or an icon.
    solid = [(r, what) for r, what, is_text in boxes if is_text]
    marks = [((r[0] + 20, r[1], MARK, MARK), f"mark of tick {i}") for i, r in enumerate(page['ticks'], 1)]
    marks += [((r[0] + r[2] + 5, r[1] - 20, MARK, MARK), f"mark of answer {i}")
              for i, r in enumerate(page['answers'], 1)]
    for m, what in marks:
        if not inside(m) or on_fold(m):
            problems.add(where, f"{what} {m} falls off the page or on the fold")
        for r, other in solid:
            if overlaps(m, r):
                problems.add(where, f"{what} {m} covers {other}")


def check_hotspot_shapes(idx, page, problems):
    where = f"p{idx:02d}"
    for s in page['hotspots']:
        x, y, w, h = s['rect']
        if s['en'] == '$' and (not s['say'] or not s['art']):
            problems.add(where, f"hotspot {s['n']} has no English text: it needs say= and art=")
        if s['zh'] == '$' and s['en'] != '$':
            problems.add(where, f"hotspot {s['n']} has English but \"$\" for Chinese")
        if s['say'] and s['say'] == s['en']:
            problems.add(where, f"hotspot {s['n']}: say= repeats the English text")
        if s['art']:
            if not (40 <= w <= 70 and 40 <= h <= 70 and abs(w - h) <= 10):
                problems.add(where, f"picture hotspot {s['n']} should be roughly square, 40-70 px: {w}x{h}")
        elif fit_scale(s['en'], w, h) is None:
            problems.add(where, f"hotspot {s['n']} {s['rect']} is too small for {s['en']!r}")
        if s['n'] == 1 and idx <= 33 and h < 24:
            problems.add(where, "the heading needs a rectangle at least 24 px high")


def picture_left_of(box, hotspots):
    """The hotspot that ends nearest to the left of a box on the same line, if any."""
    bx, by, bw, bh = box
    best = None
    for s in hotspots:
        x, y, w, h = s['rect']
        if x + w <= bx and y < by + bh and by < y + h and (best is None or x + w > sum(best['rect'][::2])):
            best = s
    return best


def check_answer_keys(idx, page, problems):
    for i, (box, answer) in enumerate(zip(page['answers'], ANSWER_KEYS.get(idx, [])), 1):
        pic = picture_left_of(box, page['hotspots'])
        spoken = (pic['say'] or pic['en']) if pic else ''
        if not spoken.startswith(f"Number {NUMBER_WORDS[answer]}."):
            problems.add(f"p{idx:02d}", f"answer box {i} expects {answer}, but the picture before it says {spoken!r}")


def word_used(word, texts):
    pattern = re.compile(r"(?<![A-Za-z'])" + re.escape(word) + r"(s|es)?(?![A-Za-z])", re.IGNORECASE)
    return any(pattern.search(t) for t in texts)


def main():
    problems = Problems()
    pages = {}
    for idx in range(36):
        path = SOURCE / 'pages' / f'p{idx:02d}.txt'
        if not path.exists():
            problems.add(path.name, "missing")
            continue
        pages[idx] = parse_page(path, problems)
    extra = sorted(p.name for p in (SOURCE / 'pages').glob('*') if not re.fullmatch(r'p(0\d|1\d|2\d|3[0-5])\.txt', p.name))
    for name in extra:
        problems.add(name, "unexpected file in pages/")

    both = english_only = 0
    listen_total, listen_pages = 0, 0
    for idx, page in sorted(pages.items()):
        where = f"p{idx:02d}"
        spots = page['hotspots']
        check_geometry(idx, page, problems)
        check_hotspot_shapes(idx, page, problems)
        check_answer_keys(idx, page, problems)
        if idx <= 33:
            heading_en, heading_zh, pairs, dollars = PAGES[idx]
            if len(spots) != pairs:
                problems.add(where, f"{len(spots)} hotspots, expected {pairs}")
            if spots and (spots[0]['en'], spots[0]['zh']) != (heading_en, heading_zh):
                problems.add(where, f"hotspot 1 must be the heading {heading_en} / {heading_zh}")
            count = sum((s['en'] == '$') + (s['zh'] == '$') for s in spots)
            if count != dollars:
                problems.add(where, f"{count} \"$\" lines, expected {dollars}")
            both += sum(s['en'] == '$' and s['zh'] == '$' for s in spots)
            english_only += sum(s['en'] == '$' and s['zh'] != '$' for s in spots)
            if page['catchers'] != [(0, 0)]:
                problems.add(where, f"needs exactly one @catcher 0 0, has {page['catchers']}")
        else:
            if page['catchers']:
                problems.add(where, "the word list has no click catcher")
            if len(spots) != WORD_LIST_COUNTS[idx]:
                problems.add(where, f"{len(spots)} words, expected {WORD_LIST_COUNTS[idx]}")
            for s in spots:
                if '$' in (s['en'], s['zh']) or s['say'] or s['art']:
                    problems.add(where, f"word {s['n']} must be a plain word with its Chinese")
        if len(page['ticks']) != TICKS.get(idx, 0):
            problems.add(where, f"{len(page['ticks'])} tick boxes, expected {TICKS.get(idx, 0)}")
        if len(page['answers']) != ANSWERS.get(idx, 0):
            problems.add(where, f"{len(page['answers'])} answer boxes, expected {ANSWERS.get(idx, 0)}")
        listen_total += len(page['listens'])
        listen_pages += bool(page['listens'])
    if len(pages) == 36:
        if both != BOTH_DOLLAR_PAIRS or english_only != ENGLISH_DOLLAR_PAIRS:
            problems.add("book", f"\"$\" pairs: {both} on both lines, {english_only} on English alone; "
                                 f"expected {BOTH_DOLLAR_PAIRS} and {ENGLISH_DOLLAR_PAIRS}")
        if (listen_total, listen_pages) != (LISTEN_TOTAL, LISTEN_PAGES):
            problems.add("book", f"{listen_total} listen icons on {listen_pages} pages, "
                                 f"expected {LISTEN_TOTAL} on {LISTEN_PAGES}")

    check_page0(pages.get(0), problems)
    book_texts = {idx: [t for s in p['hotspots'] for t in (s['en'], s['say']) if t and t != '$']
                  for idx, p in pages.items() if idx <= 33}
    check_word_lists(pages, book_texts, problems)
    check_clips(SOURCE / 'clips.txt', problems)
    check_characters(SOURCE, problems)
    report(pages, problems)
    if ASSETS.is_dir():
        check_assets(pages, problems)
    for item in problems.items:
        print("PROBLEM", item)
    print("OK" if not problems.items else f"{len(problems.items)} problem(s)")
    return 0 if not problems.items else 1


def check_page0(page, problems):
    if page is None:
        return
    got = [(s['rect'], s['en'], s['zh']) for s in page['hotspots']]
    for i, want in enumerate(PAGE0):
        if i >= len(got) or got[i] != want:
            problems.add("p00", f"hotspot {i + 1} must be {want}")
    if any(s['say'] or s['art'] for s in page['hotspots']):
        problems.add("p00", "the opening hotspots carry no say= or art=")


def check_word_lists(pages, book_texts, problems):
    table = [w for unit in UNIT_WORDS for w in unit]
    if 34 in pages:
        got = [(s['en'], s['zh']) for s in pages[34]['hotspots']]
        for i, want in enumerate(table):
            if i >= len(got) or got[i] != want:
                problems.add("p34", f"word {i + 1} must be {want[0]} / {want[1]}")
    for unit, (words, page_range) in enumerate(zip(UNIT_WORDS, UNIT_PAGES), 1):
        texts = [t for idx in page_range for t in book_texts.get(idx, [])]
        for en, _ in words:
            if not word_used(en, texts):
                problems.add(f"unit {unit}", f"the unit word {en!r} is not used on the unit's pages")
    if 35 in pages:
        known = {en.lower() for en, _ in table}
        all_texts = [t for texts in book_texts.values() for t in texts]
        seen = set()
        for s in pages[35]['hotspots']:
            word = s['en']
            if word.lower() in known:
                problems.add("p35", f"{word!r} is already a unit word")
            if word.lower() in seen:
                problems.add("p35", f"{word!r} twice")
            seen.add(word.lower())
            if not word_used(word, all_texts):
                problems.add("p35", f"{word!r} is not used on any book page")
            if not s['zh'] or s['zh'] == '$':
                problems.add("p35", f"{word!r} needs its Chinese")


def check_clips(path, problems):
    if not path.exists():
        problems.add("clips.txt", "missing")
        return
    roles = []
    for no, raw in enumerate(path.read_text(encoding='utf-8-sig').splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        fields = [f.strip() for f in line.split('|')]
        if len(fields) != 3 or fields[1] not in ('en', 'zh') or not fields[2]:
            problems.add(f"clips.txt:{no}", "expected <role> | en or zh | <text>")
            continue
        roles.append(fields[0])
    counts = Counter(roles)
    for role in CLIP_ROLES:
        if counts[role] != 1:
            problems.add("clips.txt", f"role {role} appears {counts[role]} times, expected once")
    for role in counts:
        if role not in CLIP_ROLES:
            problems.add("clips.txt", f"unknown role {role}")


def report(pages, problems):
    book = [s for idx, p in sorted(pages.items()) if idx <= 33 for s in p['hotspots']]
    words = [s for idx, p in sorted(pages.items()) if idx >= 34 for s in p['hotspots']]
    spoken_book = {s['say'] or s['en'] for s in book}
    spoken_all = spoken_book | {s['en'] for s in words}
    english = [s['en'] for s in book if s['en'] != '$']
    counts = [len(t.split(' ')) for t in english]
    in_range = sum(2 <= c <= 9 for c in counts)
    print(f"pages: {len(pages)}; book pairs (pages 0-33): {len(book)}; word-list hotspots: {len(words)}")
    print(f"distinct spoken texts: {len(spoken_book)} on the book pages, {len(spoken_all)} with the word list")
    print(f"\"$\" lines: {sum((s['en'] == '$') + (s['zh'] == '$') for s in book)}")
    if counts:
        print(f"English lines: {len(counts)}; words per line min {min(counts)}, max {max(counts)}, "
              f"mean {sum(counts) / len(counts):.1f}; with 2-9 words: {in_range} "
              f"({100 * in_range / len(counts):.0f}%)")
    ticks = sum(len(p['ticks']) for p in pages.values())
    answers = sum(len(p['answers']) for p in pages.values())
    listens = sum(len(p['listens']) for p in pages.values())
    arts = sum(len(p['art']) for p in pages.values())
    print(f"tick boxes: {ticks}; answer boxes: {answers}; listen icons: {listens}; pictures (@art): {arts}")


def fnv1a(text):
    h = 0x811C9DC5
    for b in text.encode('utf-8'):
        h = ((h ^ b) * 0x01000193) & 0xFFFFFFFF
    return f"{h:08x}"


def sha16(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()[:16]


def read_tsv(path):
    if not path.exists():
        return []
    return [line.split('\t') for line in path.read_text(encoding='utf-8').splitlines()[1:] if line]


def check_assets(pages, problems):
    """The generated files: present, made from the current source and generator, and within the
    speech-rate, loudness and type-size limits the generator measured."""
    manifest = dict(line.split('\t') for line in
                    (GENERATOR / 'asset-inputs.tsv').read_text(encoding='utf-8').splitlines() if line)
    recording = generate.recording_digest()

    def current(rel, inputs):
        if not (ASSETS / rel).exists():
            problems.add(rel, "missing: run tools/contentgen/generate.sh")
        elif manifest.get(rel) != inputs:
            problems.add(rel, "stale: its source or the generator changed since it was made")

    # clips: every spoken text of the book and the word list, and the fixed clips
    spoken = {}
    for idx, page in pages.items():
        for s in page['hotspots']:
            text = s['say'] or s['en']
            if text and text != '$':
                spoken[fnv1a(text)] = text
    for key, text in sorted(spoken.items()):
        current(f"clips/{key}.wav", generate.clip_inputs(recording, 'festival', 'en', text))
    fixed_path = SOURCE / 'clips.txt'
    for raw in fixed_path.read_text(encoding='utf-8-sig').splitlines():
        fields = [f.strip() for f in raw.split('|')]
        if len(fields) == 3 and not raw.lstrip().startswith('#'):
            engine = 'festival' if fields[1] == 'en' else 'espeak-ng-cmn'
            current(f"fixed/{fields[0]}.wav", generate.clip_inputs(recording, engine, fields[1], fields[2]))

    # spreads
    scenes_file = SOURCE / 'scenes.txt'
    scenes = generate.scene_lines(scenes_file.read_text(encoding='utf-8')) if scenes_file.exists() else {}
    drawing = generate.drawing_digest()
    cast_file = SOURCE / 'characters.txt'
    cast_bytes = cast_file.read_bytes() if cast_file.exists() else b""
    if not generate.CLIP_ART.is_dir():
        print(f"spreads not checked for being current: the clip art ({generate.CLIP_ART}) is not installed")
    for idx in range(36 if generate.CLIP_ART.is_dir() else 0):
        path = SOURCE / 'pages' / f'p{idx:02d}.txt'
        if path.exists():
            current(f"pictures/spread{idx:02d}.jpg",
                    generate.spread_inputs(drawing, path.read_bytes(), scenes.get(idx, []), cast_bytes))
    check_scenes(pages, scenes, problems)

    # speech rate of the book's sentences
    rates = []
    for key, text in spoken.items():
        path = ASSETS / 'clips' / f"{key}.wav"
        words = speech.word_count(text)
        if words >= 3 and path.exists():
            rate = words / generate.wave_seconds(path)
            rates.append(rate)
            if not RATE_RANGE[0] <= rate <= RATE_RANGE[1]:
                problems.add(f"clips/{key}.wav", f"{rate:.2f} words a second for {text!r}")
    if rates:
        median = statistics.median(rates)
        print(f"speech rate (clips of 3+ words): median {median:.2f} words/s, "
              f"range {min(rates):.2f}-{max(rates):.2f}, {len(rates)} clips")
        if not RATE_MEDIAN[0] <= median <= RATE_MEDIAN[1]:
            problems.add("clips", f"median speech rate {median:.2f} words a second, "
                                  f"expected {RATE_MEDIAN[0]}-{RATE_MEDIAN[1]}")

    # loudness, measured by the generator on the very bytes that are committed
    measured = {row[0]: row for row in read_tsv(GENERATOR / 'sound-measures.tsv')}
    targets = {'clips': loudness.SPEECH_LUFS, 'fixed': loudness.SPEECH_LUFS,
               'effects': loudness.EFFECTS_LUFS, 'music': loudness.MUSIC_LUFS}
    speech_lufs, peak_limited = [], []
    for folder, target in targets.items():
        for path in sorted((ASSETS / folder).glob('*.wav')):
            rel = f"{folder}/{path.name}"
            row = measured.get(rel)
            if row is None or row[1] != sha16(path):
                problems.add(rel, "not measured since it was made: run tools/contentgen/generate.sh")
                continue
            lufs = float(row[3])
            if folder in ('clips', 'fixed'):
                speech_lufs.append(lufs)
            # a sound with sharp peaks may stay below the target: no gain pushes it past the ceiling
            at_ceiling = float(row[4]) >= PEAK_CEILING_DBFS - 0.3
            if lufs < target - LOUDNESS_TOLERANCE and at_ceiling:
                peak_limited.append(rel)
            elif abs(lufs - target) > LOUDNESS_TOLERANCE:
                problems.add(rel, f"loudness {lufs:.1f} LUFS, expected {target:.0f} +/- {LOUDNESS_TOLERANCE}")
    if speech_lufs:
        print(f"speech loudness: mean {statistics.mean(speech_lufs):.1f} LUFS, "
              f"spread {statistics.pstdev(speech_lufs):.2f} LU (sd), "
              f"{min(speech_lufs):.1f} to {max(speech_lufs):.1f}; "
              f"{len(peak_limited)} sounds held below the target by their peaks")

    # type sizes, measured by the generator on the committed spreads
    rows = read_tsv(GENERATOR / 'type-sizes.tsv')
    by_page = {}
    for page, sha, hotspot, kind, ink in rows:
        by_page.setdefault(int(page), []).append((sha, int(hotspot), kind, float(ink)))
    smallest = {}
    for idx in range(36):
        path = ASSETS / 'pictures' / f'spread{idx:02d}.jpg'
        samples = by_page.get(idx, [])
        if not path.exists():
            continue
        if not samples or samples[0][0] != sha16(path):
            problems.add(f"spread{idx:02d}.jpg", "type sizes not measured since it was drawn")
            continue
        for _, hotspot, kind, ink in samples:
            smallest[kind] = min(smallest.get(kind, ink), ink)
            if ink + 1e-9 < MIN_INK.get(kind, 11.0):
                problems.add(f"p{idx:02d}", f"hotspot {hotspot}: {kind} type of {ink} px ink, "
                                            f"at least {MIN_INK.get(kind, 11.0)} needed")
    if smallest:
        print("smallest type (ink height, 800 x 540 page): "
              + ", ".join(f"{k} {v:.1f} px" for k, v in sorted(smallest.items())))


# The cast sheet's keys and the values each may take (tools/contentgen/characters.cpp draws them).
CAST_WORDS = {
    'kind': {'boy', 'girl', 'woman', 'man', 'puppy'},
    'hair': {'short', 'spiky', 'crew', 'curly', 'bob', 'long', 'pigtails', 'ponytail', 'buns', 'bun',
             'puffs', 'wavy'},
    'dress': {'yes', 'no'},
    'glasses': {'none', 'round', 'big', 'square'},
    'hat': {'none', 'cap', 'sunhat'},
    'height': {'short', 'normal', 'tall'},
    'build': {'thin', 'normal', 'strong'},
}
CAST_COLOURS = {'skin', 'hair-colour', 'shirt', 'legs', 'shoes', 'hat-colour'}


def parse_cast(text, problems):
    """characters.txt → {id: {key: value}}; every fault is reported with its line."""
    cast = {}
    for no, raw in enumerate(text.split('\n'), 1):
        line = raw.strip()
        where = f"characters.txt:{no}"
        if not line or line.startswith('#'):
            continue
        fields = [f.strip() for f in line.split('|')]
        if len(fields) != 3:
            problems.add(where, "expected <id> | <name> | <key=value ...>")
            continue
        ident, name, rest = fields
        if not re.fullmatch(r'[a-z][a-z_]*', ident) or not name:
            problems.add(where, "the id is lower-case letters and _, and a name follows it")
            continue
        if ident in cast:
            problems.add(where, f"second line for {ident}")
            continue
        look, ok = {}, True
        for pair in rest.split():
            key, eq, value = pair.partition('=')
            if not eq or not key:
                problems.add(where, f"expected key=value, found {pair}")
                ok = False
            elif key in CAST_WORDS:
                if value not in CAST_WORDS[key]:
                    problems.add(where, f"{key}={value} is not one of {', '.join(sorted(CAST_WORDS[key]))}")
                    ok = False
            elif key in CAST_COLOURS:
                if not re.fullmatch(r'#[0-9a-fA-F]{6}', value):
                    problems.add(where, f"{key}={value} is not a #rrggbb colour")
                    ok = False
            else:
                problems.add(where, f"unknown key {key}")
                ok = False
            look[key] = value
        if 'kind' not in look:
            problems.add(where, "kind= is missing")
            ok = False
        if ok:
            cast[ident] = look
    return cast


def character_uses(path, text):
    """(where, id) of every char:<id> picture in a page file or scenes.txt."""
    for no, raw in enumerate(text.split('\n'), 1):
        if raw.strip().startswith('#'):
            continue
        for match in re.finditer(r'char:([^\s|]*)', raw):
            yield f"{path.name}:{no}", match.group(1)


def check_characters(source, problems):
    """Every character a page or scene draws is on the cast sheet."""
    cast_file = source / 'characters.txt'
    cast = parse_cast(cast_file.read_text(encoding='utf-8'), problems) if cast_file.exists() else {}
    files = sorted((source / 'pages').glob('p*.txt')) + [source / 'scenes.txt']
    for path in files:
        if not path.exists():
            continue
        for where, ident in character_uses(path, path.read_text(encoding='utf-8-sig')):
            if ident not in cast:
                problems.add(where, f"char:{ident} is not in characters.txt"
                                    + (f" (known: {', '.join(sorted(cast))})" if cast else ""))
    return cast


def check_scenes(pages, scenes, problems):
    """A scene is a picture: it stays on its page, off the fold and off every hotspot's text."""
    for idx, lines in scenes.items():
        for line in lines:
            fields = line.split()
            if fields[0] != 'scene':
                if fields[0] not in ('item', 'item-mirrored') or len(fields) != 5:
                    problems.add("scenes.txt", f"malformed line {line!r}")
                elif (fields[1].startswith('svg:') and generate.CLIP_ART.is_dir()
                      and not (generate.CLIP_ART / fields[1][4:]).exists()):
                    problems.add("scenes.txt", f"clip art {fields[1][4:]} is not installed (openclipart-svg)")
                continue
            if len(fields) != 7:
                problems.add("scenes.txt", f"malformed line {line!r}")
                continue
            rect = tuple(int(v) for v in fields[2:6])
            if idx not in pages:
                problems.add("scenes.txt", f"scene on unknown page {idx}")
                continue
            if not inside(rect) or on_fold(rect):
                problems.add(f"p{idx:02d}", f"scene {rect} leaves its page or lies on the fold")
            for s in pages[idx]['hotspots']:
                if s['en'] != '$' and overlaps(rect, s['rect']):
                    problems.add(f"p{idx:02d}", f"scene {rect} covers hotspot {s['n']}")


if __name__ == '__main__':
    sys.exit(main())
