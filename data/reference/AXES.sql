-- Table AXES : les questions sur lesquelles deux textes d'un même palais pourraient se contredire.
-- Un texte qui tranche l'une d'elles enferme sa phrase dans une marque « ⟦axe+ … ⟧ » (côté Plus) ou
-- « ⟦axe- … ⟧ » (côté Moins) ; une section de palais n'imprime qu'un côté de chaque axe, celui de ses
-- astres les plus lourds, et tait les phrases de l'autre.
-- Axe : le nom écrit dans les marques. Libelle : la question, telle qu'une phrase la cite
-- (« sur … »). Plus, Moins : les deux réponses, en groupes nominaux qui se lisent après « : ».
-- Ordre : rang de la ligne.
CREATE TABLE AXES (
    Ordre INTEGER PRIMARY KEY,
    Axe TEXT NOT NULL UNIQUE,
    Libelle TEXT NOT NULL,
    Plus TEXT NOT NULL,
    Moins TEXT NOT NULL
);
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins) VALUES
(1, 'enfants', 'le nombre des enfants', 'des enfants nombreux', 'peu d''enfants, ou des naissances tardives'),
(2, 'fratrie', 'la taille de la fratrie', 'une fratrie nombreuse', 'une fratrie réduite'),
(3, 'fratrie_entente', 'l''entente entre frères et sœurs', 'une fratrie unie', 'des frères et sœurs brouillés ou éloignés'),
(4, 'parents', 'le lien avec les parents', 'des parents proches et soutenants', 'des parents éloignés, séparés ou perdus tôt'),
(5, 'amis', 'la qualité des amitiés', 'des amis fidèles', 'des amitiés creuses ou intéressées'),
(6, 'collaborateurs', 'la loyauté des subordonnés et des collaborateurs', 'des collaborateurs loyaux', 'des collaborateurs infidèles'),
(7, 'reussite', 'l''âge de la réussite', 'une réussite précoce', 'une réussite tardive'),
(8, 'heritage', 'le sort de l''héritage', 'un héritage reçu et gardé', 'un héritage perdu ou dissipé'),
(9, 'fortune', 'la tenue de la fortune', 'une fortune stable qui s''accumule', 'une fortune instable qui fuit'),
(10, 'lieu', 'le lieu où la vie s''accomplit', 'une vie qui s''accomplit près des siens', 'une vie qui s''accomplit au loin'),
(11, 'mariage_age', 'l''âge du mariage', 'un mariage précoce', 'un mariage tardif'),
(12, 'mariage_duree', 'la durée de l''union', 'une union durable', 'une union rompue ou reprise'),
(13, 'autorites', 'les rapports avec les autorités', 'des autorités favorables et protectrices', 'des démêlés avec les autorités'),
(14, 'sante', 'la constitution', 'une santé robuste', 'une santé fragile');
