#pragma once

// The kind of list that a card is shown in. It picks the card's face.
enum class TLineType {
    ENone,
    ETeams,
    EEditHero,
    EInventoryLoot,
    EInventoryCatalyst,
    EEditRelics,
    EPowerUpHero,
    ESelectSacrificeCard,
    EExpeditionSelectAlly,
    ESelectAlly,
    ECodex,
    ERelics,
    EScrolls,
    EPowerUpRelics,
    ESellHeroes,
    ESellRelics,
    EAddCard,
    EEquipRelics,
    ECollection_Hero,
    ECollection_Relics,
    EEventStore,
    EPackRewardShow,
};

// Where a card or a row of team slots is shown, and so which taps it takes.
enum class TPosition {
    ENone,
    OnTheFormation,
    InThePackage,
    TeamInterface,
    EditHeroesInterface,
    ECollection,
    EEvolve,
    EEditProfile,
    ECreateGuild,
    EPlayerProfile,
    ELookOtherHeroes,  // Another player's team, read-only.
};
