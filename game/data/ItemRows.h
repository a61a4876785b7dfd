#pragma once

#include <string>
#include <vector>

namespace game {

// Equipment kind of a row.
enum class InfoType : int32_t { Null = 0, Weapone = 1, Armor = 2, Acc = 3 };

// Base of the three equipment rows (weapons, armour, accessories).
class ItemBase {
 public:
  virtual ~ItemBase() = default;

  virtual const std::string& sdescription() const { return sdescription_; }
  virtual void set_sdescription(std::string text) { sdescription_ = std::move(text); }

  int idataindex = 0;
  std::string iiconindex;
  int itype = 0;
  int iclass = 0;
  int isell = 0;
  InfoType infoType = InfoType::Null;

 private:
  std::string sdescription_;
};

class ItemArms : public ItemBase {
 public:
  ItemArms() { infoType = InfoType::Weapone; }

  // The Korean texts while the current language is Korean, else the common ones.
  const std::string& sitemname() const;
  void set_sitemname(std::string text) { pSitemName = std::move(text); }
  const std::string& sdescription() const override;
  void set_sdescription(std::string text) override { pSdescription = std::move(text); }

  // Weapon rows of one class, in table order.
  static std::vector<const ItemArms*> GetAllItemByClass(int c);

  std::string iimageindex1;
  std::string iimageindex2;
  std::string pSitemName;
  std::string pSdescription;
  int imax = 0;
  int iatt = 0;
  float pcritical = 0;
  std::string sitemnamecommon;
  std::string sdescriptioncommon;
};

class ItemArmor : public ItemBase {
 public:
  ItemArmor() { infoType = InfoType::Armor; }

  static std::vector<const ItemArmor*> GetAllItemByClass(int c);

  std::string iimageindex;
  std::string sitemname;
  int imax = 0;
  int idef = 0;
  float pdodge = 0;
};

class ItemAcc : public ItemBase {
 public:
  ItemAcc() {
    infoType = InfoType::Acc;
    itype = 4;
  }

  static std::vector<const ItemAcc*> GetAllItemByClass(int c);

  std::string sitemname;
  int iabsoluteatt = 0;
  float pabsoluteatt = 0;
  int iabsolutedef = 0;
  float pabsolutedef = 0;
  float plastattgold = 0;
  float plastattexp = 0;
};

// A hero's starting row.
struct ItemHeroDefault {
  int icharacterindex = 0;
  std::string scharactername;
  int ilevel = 0;
  int igold = 0;
  int idiamond = 0;
  int iarms = 0;
};

// One level of one hero.
struct ItemHero {
  // Experience to finish a level, on hero 1's curve, which serves every hero.
  static int GetExpMax(int level);
  // exp / GetExpMax(level), clamped to 0..1.
  static float CalcExpPersent(int level, int exp);

  int ilevel = 0;
  int iexp = 0;
  int itotalexp = 0;
  int ihp = 0;
  int iatt = 0;
  int idef = 0;
  int iskill = 0;
  int imp = 0;
  int icostume = 0;
};

struct ItemNormalMonster {
  int idataindex = 0;
  std::string iimageindex;
  std::string ishootindex;
  std::string iiconindex;
  std::string smobname;
  int ihp = 0;
  int iatt = 0;
  int idef = 0;
  int iattturn = 0;
  int iatttime = 0;
  std::string starttext1;
  std::string atttext1;
  std::string atttext2;
  std::string sdmgtext1;
  std::string sdmgtext2;
  std::string sdietext1;
  std::string sattsound;
  std::string sdmgsound;
  std::string sdiesound;
};

// A weapon-draw row.
struct ItemGacha {
  int idataindex = 0;
  int iimageindex = 0;
  std::string sname;
  int iarmsgold = 0;
  int iarmorgold = 0;
  int iarmscash = 0;
  int iarmorash = 0;
  int iarmsgold5 = 0;
  int iarmorgold5 = 0;
  int iarmscash5 = 0;
  int iarmorash5 = 0;
  float pequiprate = 0;
  float paccessaryrate = 0;
  float pclass1 = 0;
  float pclass2 = 0;
  float pclass3 = 0;
  float pclass4 = 0;
  float pclass5 = 0;
  std::string sdescription1;
  std::string sdescription2;
  std::string sdescription3;
};

// A mix and upgrade row, by class (or by the sum of two classes).
struct ItemMix {
  int imixclass = 0;
  int iarmororcost = 0;
  float pmixfail = 0;
  float pmixsuccess = 0;
  float pprobability1 = 0;
  float pprobability2 = 0;
  float pfincreasevalue1 = 0;
  float pfincreasevalue2 = 0;
};

}  // namespace game
