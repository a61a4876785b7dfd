// Writes a whole save file with the .NET runtime's own binary formatter, from
// classes in a library of another name, plus the JSON the save dump tool must
// print for it. Regenerates tests/fixtures/save/net-edition.{dat,json}:
//   mcs -out:OtherEdition.exe WriteSave.cs && mono OtherEdition.exe ../../../tests/fixtures/save
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class CharData
{
    public int icharacterindex;
    public int level;
    public int equipWeaponId;
    public int equipAcc1;
    public int exp;
}

[Serializable]
public class Item
{
    public int id = -1;
    public int index = -1;
    public int upgrade;
    public float increaseAbility;
}

public static class WriteSave
{
    public static void Main(string[] args)
    {
        var party = new Dictionary<int, CharData>();
        for (int h = 1; h <= 6; h++)
        {
            party.Add(h, new CharData { icharacterindex = h, level = 10 + h, equipWeaponId = h,
                                        equipAcc1 = h % 2 == 0 ? 40 + h : -1, exp = h * 13 });
        }
        var stages = new List<int>();
        for (int i = 0; i < 40; i++) stages.Add(111001 + i);
        var items = new Dictionary<int, Item>();
        for (int i = 1; i <= 48; i++)
        {
            items.Add(i, new Item { id = i, index = 1002000 + i % 9, upgrade = i % 4,
                                    increaseAbility = i * 0.25f });
        }
        var next = new DateTime(2026, 12, 26, 11, 30, 0, DateTimeKind.Unspecified);
        const string cloud = "26.12.2026 11:00 café";

        var bytes = new MemoryStream();
        var f = new BinaryFormatter();
        f.Serialize(bytes, 1);
        f.Serialize(bytes, party);
        f.Serialize(bytes, stages);
        f.Serialize(bytes, 49);
        f.Serialize(bytes, 60);
        f.Serialize(bytes, 5);
        f.Serialize(bytes, 111041);
        f.Serialize(bytes, 3);
        f.Serialize(bytes, 123456);
        f.Serialize(bytes, 789);
        f.Serialize(bytes, 4);
        f.Serialize(bytes, false);
        f.Serialize(bytes, false);
        f.Serialize(bytes, true);
        f.Serialize(bytes, 17);
        f.Serialize(bytes, next);
        f.Serialize(bytes, items);
        f.Serialize(bytes, 98765L);
        f.Serialize(bytes, cloud);
        File.WriteAllBytes(Path.Combine(args[0], "net-edition.dat"), bytes.ToArray());

        var j = new StringBuilder();
        j.Append("{\"saveVersion\":1,\"dicEquipCharacters\":{");
        int n = 0;
        foreach (var p in party)
        {
            var c = p.Value;
            j.AppendFormat("{0}\"{1}\":{{\"icharacterindex\":{2},\"level\":{3},\"equipWeaponId\":{4},\"equipAcc1\":{5},\"exp\":{6}}}",
                           n++ == 0 ? "" : ",", p.Key, c.icharacterindex, c.level, c.equipWeaponId, c.equipAcc1, c.exp);
        }
        j.Append("},\"clearStages\":[").Append(string.Join(",", stages)).Append("]");
        j.Append(",\"lastItemId\":49,\"bagSize\":60,\"bagExtendsSize\":5,\"lastStage\":111041,\"leaderHero\":3");
        j.Append(",\"gold\":123456,\"cash\":789,\"timeTicket\":4,\"vibrate\":false,\"quickBattle\":false,\"autoUseTime\":true,\"live\":17");
        j.AppendFormat(",\"next_live_time\":{{\"ticks\":{0},\"kind\":{1}}}", next.Ticks, (int)next.Kind);
        j.Append(",\"dicHasItem\":{");
        n = 0;
        foreach (var p in items)
        {
            var i = p.Value;
            j.AppendFormat(CultureInfo.InvariantCulture, "{0}\"{1}\":{{\"id\":{2},\"index\":{3},\"upgrade\":{4},\"increaseAbility\":{5}}}",
                           n++ == 0 ? "" : ",", p.Key, i.id, i.index, i.upgrade, i.increaseAbility.ToString("R", CultureInfo.InvariantCulture));
        }
        j.Append("},\"lastPlayedTime\":98765,\"lastUpdatedInCloud\":\"").Append(cloud).Append("\"}\n");
        File.WriteAllText(Path.Combine(args[0], "net-edition.json"), j.ToString(), new UTF8Encoding(false));
    }
}
