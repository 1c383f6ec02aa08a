/*
 * Builds the descriptions that the inspector shows for one element of the chart: the Destiny
 * hexagram, the hexagrams of a portal or period, a palace header, a sector, a star or the bars.
 * Each Aff function looks up a row in the ASTRES or HEXAGRAMMES recordset with FindFirst. Champ
 * turns a failed lookup into null fields, so a missing row yields empty texts rather than another
 * row's. Palace-based functions first map the palace to its house with SecteurDuPalais, then fetch
 * that sector from the composition reference. Each function fills an AffichageElement: a title,
 * three legend/value lines, and an RTF text whose groups open with kDebutTexte and close at the
 * end.
 */
#include "inspector/DescriptionsTheme.h"

#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "inspector/DescriptionsHexagrammes.h"
#include "shared/Contexte.h"
#include "shared/Palais.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

namespace inspecteur
{

namespace
{

// Opens an RTF group at 20 half-points (10 pt), with bold and underline off; every user must close
// it with a matching "}".
const QString kDebutTexte = QStringLiteral("{\\fs20\\b0\\ul0 ");
// Star numbers of the ASTRES rows that hold the texts of the two bars.
constexpr int kAstreBarreCoupe = 99;
constexpr int kAstreBarreNeant = 105;

// A value holding only spaces still counts as filled, because only an empty string is rejected.
bool ARemplir(const QVariant& v)
{
    return !v.isNull() && !v.toString().isEmpty();
}

// Newlines become \par before the theme view gets the text, so star names are marked in the final
// RTF.
QString Marque(const Contexte& ctx, const QVariant& v)
{
    QString texte = ConvertitTexteRtf(v);
    return dessin::MarqueNomsAstresRtf(ctx.vueTheme(), texte);
}

// Champ de la ligne trouvée ; une ligne absente ne donne que des champs nuls, jamais ceux de la
// ligne où la table était restée.
QVariant Champ(const plateforme::Recordset& table, bool trouve, const char* nom)
{
    return trouve ? table.Fields(QString::fromLatin1(nom)) : QVariant();
}

// When the row is missing, both headings are still written, each followed by empty text.
QString TexteJugement(const plateforme::Recordset& h, bool trouve)
{
    return QStringLiteral("{\\b\\ul Le Jugement}\\par ") + ConvertitTexteRtf(Champ(h, trouve, "Jugement")) +
           QStringLiteral(" \\par\\par{\\b\\ul Commentaire sur le jugement}\\par ") +
           ConvertitTexteRtf(Champ(h, trouve, "CommentDecision"));
}

// Titre et lignes d'un palais, communs à son en-tête gauche et à son en-tête central.
AffichageElement EnTetePalais(const Contexte& ctx, int p, const composition::LigneSecteur* secteur)
{
    AffichageElement a;
    a.Legende1 = QStringLiteral("Palais :");
    a.Legende2 = QStringLiteral("Qualité :");
    a.Legende3 = QStringLiteral("Élément :");
    const TypePalais& palais = ctx.palais.TabPalais(p);
    // A missing sector sets an empty title rather than leaving it unset, so the previous element's
    // title is cleared.
    a.Titre = secteur ? secteur->Nom : QString();
    a.Valeur1 = QStringLiteral("N° %1, %2").arg(SecteurDuPalais(ctx, p)).arg(palais.Animal.trimmed());
    // Only an exact "+" gives Yang; any other parity string, including one with spaces, gives Yin.
    a.Valeur2 = palais.Parite == QLatin1String("+") ? QStringLiteral("Yang") : QStringLiteral("Yin");
    a.Valeur3 = palais.ElementBranche.trimmed();
    return a;
}

QString DescriptionSecteur(const Contexte& ctx, const composition::LigneSecteur* secteur)
{
    // A null sector gives an empty description, which is still passed through the marking.
    QString texte = secteur ? secteur->Description : QString();
    return dessin::MarqueNomsAstresRtf(ctx.vueTheme(), texte);
}

} // namespace

int SecteurDuPalais(const Contexte& ctx, int p)
{
    // Both the palace and the theme's Destiny palace must be inside the twelve-entry table;
    // otherwise the result is 0.
    if (!Tableau<TypePalais, 12>::contient(p) ||
        !Tableau<TypePalais, 12>::contient(ctx.theme.NumPalaisDestin))
        return 0;
    // Adding 12 keeps the dividend non-negative. With Destiny at 10: p=10 gives 1, p=3 gives
    // (3-10+12)%12+1 = 6, and p=9 gives 12.
    return ((p - ctx.theme.NumPalaisDestin + 12) % 12) + 1;
}

namespace
{

// Les légendes de toute description d'hexagramme, celui du Destin compris : celles de l'élément
// précédent (« Positionnement », « Qualité ») ne conviendraient pas.
AffichageElement LegendesHexagramme()
{
    // Value fields stay unset, so a caller that fills none of them changes only the legends.
    AffichageElement a;
    a.Legende1 = QStringLiteral("Nom Hexagr. :");
    a.Legende2 = QStringLiteral("Commentaire :");
    a.Legende3 = QStringLiteral("Connexion :");
    return a;
}

} // namespace

AffichageElement AffHexagrammeDestin(SourcesDescriptions& s, int n)
{
    const bool trouve = s.HEXAGRAMMES.FindFirst(QStringLiteral("num"), n);
    AffichageElement a = LegendesHexagramme();
    // The non-breaking space keeps "n°" on the same line as its number.
    a.Titre = QStringLiteral("Hexagramme n°\u00A0%1").arg(n);
    a.Valeur1 = texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "Nom"));
    a.Valeur2 = texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "comment"));
    a.Valeur3 = texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "Connexion"));
    a.TexteRtf =
        QStringLiteral("{\\fs20\\b0\\ul0") + TexteJugement(s.HEXAGRAMMES, trouve) + QStringLiteral("}");
    return a;
}

AffichageElement AffHexagrammes(SourcesDescriptions& s, const QList<QPair<QString, int>>& hexagrammes)
{
    AffichageElement a = LegendesHexagramme();
    // With no hexagram, only the three legends change.
    if (hexagrammes.isEmpty())
        return a;
    QStringList numeros;
    QString noms, commentaires, connexions;
    QString separateur;
    QString texte = kDebutTexte;
    // The separator is empty for the first entry and " / " afterwards, so two hexagrams give
    // "NameA / NameB" in each value line.
    for (const auto& [titre, n] : hexagrammes)
    {
        const bool trouve = s.HEXAGRAMMES.FindFirst(QStringLiteral("num"), n);
        numeros << QString::number(n);
        noms += separateur + texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "Nom"));
        commentaires += separateur + texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "comment"));
        connexions += separateur + texte::NettoieTexte(Champ(s.HEXAGRAMMES, trouve, "Connexion"));
        // Each title opens an RTF group, for example the year title with its font size and bold.
        // The "}" written after the number closes that group.
        texte += titre + QString::number(n) + QStringLiteral("}\\par") +
                 TexteJugement(s.HEXAGRAMMES, trouve) + QStringLiteral(" \\par\\par ");
        separateur = QStringLiteral(" / ");
    }
    // « Hexagramme n° 12 », ou « Hexagrammes 12 et 40 » quand deux portails sont sur le palais.
    const QString derniers = numeros.size() > 1 ? numeros.takeLast() : QString();
    a.Titre = derniers.isEmpty() ? QStringLiteral("Hexagramme n°\u00A0") + numeros.first()
                                 : QStringLiteral("Hexagrammes ") + numeros.join(QStringLiteral(", ")) +
                                       QStringLiteral(" et ") + derniers;
    a.Valeur1 = noms;
    a.Valeur2 = commentaires;
    a.Valeur3 = connexions;
    // Closes the group opened by kDebutTexte.
    a.TexteRtf = texte + QStringLiteral("}");
    return a;
}

AffichageElement AffPalais(SourcesDescriptions& s, int p)
{
    // An invalid palace returns an element that vide() reports as empty.
    if (!Tableau<TypePalais, 12>::contient(p))
        return {};
    const auto* secteur = s.reference->trouveSecteur(SecteurDuPalais(s.ctx, p));
    AffichageElement a = EnTetePalais(s.ctx, p, secteur);
    a.TexteRtf = kDebutTexte + DescriptionSecteur(s.ctx, secteur) + QStringLiteral("}");
    return a;
}

AffichageElement AffSecteur(SourcesDescriptions& s, int p, bool detaille)
{
    if (!Tableau<TypePalais, 12>::contient(p))
        return {};
    const int numero = SecteurDuPalais(s.ctx, p);
    const auto* secteur = s.reference->trouveSecteur(numero);
    AffichageElement a = EnTetePalais(s.ctx, p, secteur);
    // This outer group stays open until the final "}}". Each block below opens and closes its own
    // inner group.
    QString texte = kDebutTexte;
    if (detaille)
        texte += DescriptionSecteur(s.ctx, secteur) + QStringLiteral("\\par") + kDebutTexte +
                 QStringLiteral("{\\ul Repérage des groupes}\\par ") +
                 composition::RedigeForceGroupes(s.ctx.vueTheme(), *s.reference, s.etat, numero, p) +
                 QStringLiteral("}");
    texte += kDebutTexte +
             composition::RedigeAspectsSecteur(s.ctx.vueTheme(), *s.reference, s.etat, numero, p) +
             QStringLiteral("}");
    // The first brace closes the combinations group and the second closes the group opened with
    // the text.
    texte += kDebutTexte +
             composition::EvalueCombinaisons(s.ctx.vueTheme(), *s.reference, s.etat, numero, p) +
             QStringLiteral("}}");
    a.TexteRtf = texte;
    return a;
}

AffichageElement AffAstre(SourcesDescriptions& s, int n, int secteur, int p)
{
    if (!Tableau<QString, 114>::contient(n) || !Tableau<TypePalais, 12>::contient(p))
        return {};
    AffichageElement a;
    a.Legende1 = QStringLiteral("Positionnement :");
    a.Legende2 = QStringLiteral("Qualité :");
    a.Legende3 = QStringLiteral("Nature :");
    // The table is rewound before each search, so the lookup starts from the first row.
    s.ASTRES.MoveFirst();
    const bool trouve = s.ASTRES.FindFirst(QStringLiteral("numAstre"), n);
    const auto champ = [&](const char* nom) { return Champ(s.ASTRES, trouve, nom); };

    a.Titre = s.ctx.astres.NomsFrancaisAstres(n);
    a.Valeur1 = texte::NettoieTexte(champ("TYPEDISPO"));
    // An empty quality field is shown as "Sans".
    a.Valeur2 = ARemplir(champ("Qualite")) ? texte::NettoieTexte(champ("Qualite")) : QStringLiteral("Sans");
    QString nature = LibelleNature(texte::NettoieTexte(champ("Nature")));
    if (ARemplir(champ("Direction")))
        nature += QStringLiteral(" (") + texte::NettoieTexte(champ("Direction")) + QStringLiteral(")");
    a.Valeur3 = nature;

    // La fiche se lit dans le palais de l'astre, comme les rapports la lisent.
    const composition::FicheAstreComposition& fiche = s.reference->astres(n);
    // The star's fiche texts are read within palace p and tagged as coming from fiche n, so that
    // palace-dependent wording is resolved.
    const auto lue = [&](const QString& t)
    {
        return composition::LisDansPalais(s.ctx.vueTheme(), *s.reference, s.etat, t,
                                          {composition::SourceTexte::Sorte::Fiche, n}, p);
    };
    QString texte = kDebutTexte;
    // A non-blank metaphysical text replaces the opening kDebutTexte with a group of the same
    // attributes plus a heading, so exactly one outer group is open either way.
    if (const QString meta = lue(fiche.DescMeta); !meta.trimmed().isEmpty())
        texte = QStringLiteral("{\\fs20\\b0\\ul0{\\b\\ul Aspects Métaphysiques de l'Astre}\\par ") +
                Marque(s.ctx, meta) + QStringLiteral(" \\par\\par ");
    if (const QString description = lue(fiche.Decription); !description.trimmed().isEmpty())
        texte += QStringLiteral("\\par {{\\b\\ul Aspects exotériques de l'Astre}\\par ") +
                 Marque(s.ctx, description) + QStringLiteral("}\\par ");
    // The trailing "{" opens a group for the optional body, food and object sections. The final
    // "}}" closes it together with the outer group.
    texte += QStringLiteral("{\\par {\\b\\ul Aspects de l'astre dans le secteur}\\par ") +
             composition::TrouveAspectsAstre(s.ctx.vueTheme(), *s.reference, s.etat,
                                             QStringLiteral("A%1").arg(n), secteur, p) +
             QStringLiteral("}\\par\\par{");
    if (ARemplir(champ("PartieCorps")))
        texte += QStringLiteral("{\\b\\ul Parties du corps}\\par ") + Marque(s.ctx, champ("PartieCorps")) +
                 QStringLiteral(" \\par\\par ");
    if (ARemplir(champ("Aliments")))
        texte += QStringLiteral("{\\b\\ul Aliments}\\par ") + Marque(s.ctx, champ("Aliments")) +
                 QStringLiteral(" \\par\\par ");
    if (ARemplir(champ("Objets")))
        texte += QStringLiteral("{\\b\\ul Objets}\\par ") + Marque(s.ctx, champ("Objets")) +
                 QStringLiteral(" \\par\\par ");
    a.TexteRtf = texte + QStringLiteral("}}");
    return a;
}

AffichageElement AffBarre(SourcesDescriptions& s, int k, const QString& pol)
{
    const auto description = [&](int astre)
    {
        // Rewinds ASTRES before each search, as AffAstre does. The field read is "Decription",
        // spelled as it stands.
        s.ASTRES.MoveFirst();
        const bool trouve = s.ASTRES.FindFirst(QStringLiteral("numAstre"), astre);
        return Champ(s.ASTRES, trouve, "Decription");
    };
    int premier = 0;
    int part = 0;
    QString titre;
    QString texte;
    if (k == 1 || k == 10)
    {
        premier = k == 1 ? s.ctx.astres.PalaisBarreCoupe : s.ctx.astres.PalaisBarreNeant;
        // Share of the bar's effect on the first palace: 80 for Coupe, 70 for Néant. Case 11 keeps
        // 0.
        part = k == 1 ? 80 : 70;
        titre = k == 1 ? QStringLiteral("Barre de Coupe") : QStringLiteral("Barre de Néant");
        const QVariant d = description(k == 1 ? kAstreBarreCoupe : kAstreBarreNeant);
        if (ARemplir(d))
            texte = kDebutTexte + Marque(s.ctx, d) + QStringLiteral("}");
    }
    else if (k == 11)
    {
        premier = s.ctx.astres.PalaisBarreCoupe;
        titre = QStringLiteral("Barres de Coupe et de Néant");
        const QVariant coupe = description(kAstreBarreCoupe);
        if (ARemplir(coupe))
            texte = QStringLiteral("{\\fs20\\b0\\ul0{\\b\\ul Barre de Coupe}\\par{") + Marque(s.ctx, coupe) +
                    QStringLiteral("}\\par\\par ");
        const QVariant neant = description(kAstreBarreNeant);
        if (ARemplir(neant))
            texte += QStringLiteral("{\\b\\ul Barre de Néant}\\par{") + Marque(s.ctx, neant) +
                     QStringLiteral("}}");
    }
    // Sans barre posée, il n'y a rien à décrire.
    if (!Tableau<TypePalais, 12>::contient(premier))
        return {};

    AffichageElement a;
    a.Legende1 = QStringLiteral("Effet sur Palais :");
    a.Legende2 = QStringLiteral("Effet sur Palais :");
    // Setting the third line to empty strings, rather than leaving it unset, clears the previous
    // element's third line.
    a.Legende3 = QString();
    a.Titre = titre;
    // The neighbouring palace wraps after 12: premier 5 gives 6, and premier 12 gives 1.
    const int second = (premier % 12) + 1;
    const bool premierPrend = pol == s.ctx.calendrier.QualiteAnneeEtude;
    const int montre = premierPrend ? premier : second;
    const int autre = premierPrend ? second : premier;
    const auto nom = [&](int p) { return s.ctx.palais.TabPalais(p).NomSecteur.trimmed(); };
    a.Valeur1 = QStringLiteral("%1 %2\u00A0%").arg(nom(montre)).arg(part);
    a.Valeur2 = QStringLiteral("%1 %2\u00A0%").arg(nom(autre)).arg(part != 0 ? 100 - part : 0);
    a.Valeur3 = QString();
    a.TexteRtf = texte;
    return a;
}

} // namespace inspecteur
