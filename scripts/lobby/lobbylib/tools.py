"""The sixteen tools as the lobby shows them: names, descriptions, unlock costs,
piece requirements and the ability labels of their description panels. The
numbers of the abilities come from each tool's own template at run time."""
# (name [ko, en], description [ko, en])
TOOLS = [
    (["돌멩이", "Stone"], ["어디서나 구할 수 있는 단단한 돌.\\n곧게 날아가 부딪힌 것을 때려요.",
                        "A hard stone found anywhere.\\nFlies true and knocks what it hits."]),
    (["공", "Ball"], ["통통 튀는 고무공.\\n벽과 바닥에 튕기며 구르모를 맞혀요.",
                    "A bouncy rubber ball.\\nRicochets off walls and floors into Grumos."]),
    (["자석", "Magnet"], ["떨어진 곳에서 잠시 뒤 주위의\\n구르모와 물건을 끌어당겨요.",
                        "Lands, then pulls the Grumos and\\nloose things around it close."]),
    (["다이너마이트", "Dynamite"], ["블록과 벽에 달라붙고\\n도화선이 다 타면 크게 터져요.",
                               "Sticks to blocks and walls,\\nthen goes off when its fuse ends."]),
    (["부메랑", "Boomerang"], ["처음 맞힌 곳에 표적을 남기고\\n돌아와 그곳을 여러 번 때려요.",
                            "Marks the spot it first hits,\\nthen comes back to strike it again."]),
    (["콜라", "Cola"], ["통통 튈수록 부글부글 끓어올라\\n잠시 뒤 넓게 펑 터져요.",
                      "Fizzes up as it bounces about,\\nthen bursts in a wide blast."]),
    (["유령", "Ghost"], ["벽을 스르르 지나 구르모에게\\n체력 비율만큼 피해를 줘요.",
                       "Drifts through walls and takes\\na share of a Grumo's health."]),
    (["바위", "Rock"], ["무거운 바위. 부딪히면 작은 돌들로\\n갈라져 사방을 때려요.",
                      "A heavy rock that splits into\\nsmaller stones when it strikes."]),
    (["회오리", "Tornado"], ["작은 회오리바람. 주변의 것을\\n휩쓸어 올려요.",
                           "A little whirlwind that lifts\\nand scatters what is near."]),
    (["폭탄벌레", "Bomb Bug"], ["기어가며 독한 가스를 여러 번 뿜어\\n주변을 흔들어요.",
                             "Crawls along, puffing blasts\\nof gas several times."]),
    (["고슴도치", "Hedgehog"], ["몸을 말고 날아가 가시를\\n사방으로 쏘아요.",
                             "Curls up in flight and fires\\nits spines in every direction."]),
    (["미사일", "Missile"], ["곧게 날아가 처음 닿는 곳에서\\n바로 폭발해요.",
                           "Flies straight, nose first,\\nand explodes at the first touch."]),
    (["표창", "Shuriken"], ["튕겨 다니며 맞힌 곳마다 표적을\\n남기고 차례로 터뜨려요.",
                          "Ricochets, marking each spot it hits,\\nthen sets the marks off in turn."]),
    (["가시공", "Spike Ball"], ["가시가 돋친 쇠공.\\n닿는 것마다 찔러 부숴요.",
                              "A spiked iron ball that pierces\\nand smashes what it touches."]),
    (["벌집", "Honeycomb"], ["깨지면 화난 벌들이 날아가\\n구르모를 쏘아요.",
                           "Breaks open and angry bees\\nfly out to sting the Grumos."]),
    (["돌 석상", "Stone Statue"], ["하늘에서 떨어지는 거대한 석상.\\n아래의 모든 것을 짓눌러요.",
                                 "A giant statue dropped from the sky.\\nCrushes everything below."]),
]

# Spanners to unlock tools 2..15; tool 16 opens with the other fifteen at
# level 10 and costs none. Small, slowly rising: a box gives a spanner with
# chance 1 / (open tools + 1).
SPANNERS = [1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5]
# Pieces to leave levels 1..9 (25 to reach the top).
PIECES = [1, 1, 2, 2, 3, 3, 4, 4, 5]

ABILITY_LABELS = {
    "_damages": ["공격력", "Damage"], "_damage": ["공격력", "Damage"],
    "_throwPowers": ["던지는 힘", "Throw power"], "_throwPower": ["던지는 힘", "Throw power"],
    "_rediuses": ["끌어당기는 범위", "Pull range"], "_explosionDamages": ["폭발력", "Blast damage"],
    "_attackCounts": ["공격 횟수", "Hits"], "_percentDamages": ["체력 비율 피해(%)", "Health damage (%)"],
    "_destroyTime": ["지속 시간", "Duration"],
}
SUB_LABELS = {8: ["돌 조각 수", "Stones"], 11: ["가시 수", "Spines"], 15: ["벌 수", "Bees"]}

# The description lines of each tool (field names); the numbers are read from the template.
DESC_FIELDS = {
    1: ["_damages", "_throwPowers"], 2: ["_damages", "_throwPowers"], 3: ["_rediuses", "_throwPower"],
    4: ["_explosionDamages", "_throwPowers"], 5: ["_explosionDamages", "_attackCounts", "_throwPower"],
    6: ["_damage", "_explosionDamages", "_throwPowers"], 7: ["_percentDamages", "_throwPower"],
    8: ["_damage", "_subBulletCounts", "_throwPower"], 9: ["_throwPowers", "_destroyTime"],
    10: ["_attackCounts", "_throwPowers"], 11: ["_subBulletCounts", "_throwPowers"],
    12: ["_explosionDamages", "_throwPowers"], 13: ["_explosionDamages", "_attackCounts", "_throwPower"],
    14: ["_damages", "_throwPowers"], 15: ["_damage", "_subBulletCounts", "_throwPower"], 16: [],
}
UPGRADE_PAIRS = {3: 1, 7: 1, 9: 1, 16: 0}

NOTICE = {"_noticeToolBoxes": ["도구 상자를 열 수 있어요!", "A tool box is ready!"],
          "_noticeNewTools": ["새 도구를 열 수 있어요!", "A new tool can be unlocked!"],
          "_noticeToolUpgrades": ["도구를 강화할 수 있어요!", "A tool can be upgraded!"]}
LAST_MISSION = ["모든 도구를 10레벨로 올리면 열려요", "Opens when every other tool\\nreaches level 10"]


def label_of(tool, field):
    if field == "_subBulletCounts":
        return SUB_LABELS.get(tool, ["개수", "Count"])
    return ABILITY_LABELS[field]


def name(n):
    return TOOLS[n - 1][0]


def card(n):
    return f"templates/Card/Card_{n}"
